// CSerializer: the byte buffer, the primitive encodings and the checks that keep restoring safe.
#include "common/base/Serializer.h"

#include "common/base/Format.h"
#include "common/base/Value.h"

#include <cstring>
#include <vector>

namespace Quorix
{
namespace Common
{

namespace
{
// Turns primitives and strings into a flat byte buffer and back, with the state held in one
// private struct. Typed writes check the mode, split the value into little-endian bytes and append
// them. Typed reads check the mode, test the remaining length, copy, advance the read position and
// reassemble the value. The bytes carry no field tags, so a reader must ask for the same types in
// the same order as they were written. A restoring serializer needs SetData before its first read.
const int kStringTerminatorBytes = 1;

const char kErrWriteOnRestore[] = "Serializer was opened for restore operations";
const char kErrReadOnStore[] = "Serializer was opened for store operations";
const char kErrShortInput[] = "Not enough space to restore the value";
const char kErrGetDataOnRestore[] = "Serializer was opened for the restore operation";
const char kErrSetDataOnStore[] = "Serializer was opened for the store operation";

// Little-endian whatever the host: the stored bytes are the contract.
void EncodeLittleEndian(unsigned long long value, char* bytes, int count)
{
    for (int i = 0; i < count; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The cast to unsigned char matters where char is signed: a byte FE would otherwise widen with all
// its upper bits set and swamp the bytes above it. For example, 2C 01 gives 0x2C | 0x01 << 8 =
// 300.
unsigned long long DecodeLittleEndian(const char* bytes, int count)
{
    unsigned long long value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<unsigned long long>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return value;
}
} // namespace

// The buffer only grows while storing; while restoring only readPos moves.
struct CSerializer::Impl
{
    std::vector<char> buffer; // the serialized bytes
    int readPos = 0;          // index of the next byte to read; 0 .. buffer.size()
    int mode = kStoring;      // kStoring or kRestoring, fixed at construction

    void RequireStore() const
    {
        if (mode != kStoring)
            throw SerializationException(kErrWriteOnRestore);
    }
    void RequireRestore() const
    {
        if (mode != kRestoring)
            throw SerializationException(kErrReadOnStore);
    }
    // Compared in 64 bits so that no stored length can wrap the test.
    bool HasRemaining(long long count) const
    {
        // A string length of 0xFFFFFFFF plus its terminator arrives here as 4294967296 and is
        // refused; in 32 bits the sum would wrap to 0 and pass.
        return count >= 0 && count <= static_cast<long long>(buffer.size()) - readPos;
    }
    void Append(const char* src, int count)
    {
        // Doubles from one byte, as a byte-by-byte append would.
        const size_t needed = buffer.size() + static_cast<size_t>(count);
        if (needed > buffer.capacity())
        {
            // With 4 bytes held and the capacity full, adding 1 reserves 8, while adding 10
            // reserves the needed 14. Reserving only the needed size each time could reallocate on
            // every small write.
            size_t grown = buffer.size() + (buffer.empty() ? 1 : buffer.size());
            buffer.reserve(grown > needed ? grown : needed);
        }
        buffer.insert(buffer.end(), src, src + count);
    }
    void Read(char* dst, int count)
    {
        // Every test precedes the copy, so a refused read changes neither the target nor readPos.
        if (dst == nullptr || count <= 0 || !HasRemaining(count))
            throw SerializationException(kErrShortInput);
        std::memcpy(dst, buffer.data() + readPos, static_cast<size_t>(count));
        readPos += count;
    }
    unsigned long long ReadInteger(int count)
    {
        RequireRestore();
        // Eight bytes fit the widest integer, so count must stay within 1 to 8; the callers pass
        // 1, 2, 4 or 8.
        char bytes[8];
        Read(bytes, count);
        return DecodeLittleEndian(bytes, count);
    }
    void WriteInteger(unsigned long long value, int count)
    {
        RequireStore();
        char bytes[8];
        EncodeLittleEndian(value, bytes, count);
        Append(bytes, count);
    }
    // Reads the text of a string whose length was already read; the terminator byte is skipped unread.
    void ReadText(std::string& text, unsigned long length)
    {
        // The terminator is counted too, so text that ends exactly at the end of the buffer,
        // without its zero byte, is refused.
        if (!HasRemaining(static_cast<long long>(length) + kStringTerminatorBytes))
            throw SerializationException(kErrShortInput);
        // The position moves only after the text is copied, so a failed allocation leaves it at
        // the start of the text.
        text.assign(buffer.data() + readPos, length);
        readPos += static_cast<int>(length) + kStringTerminatorBytes;
    }
};

CSerializer::CSerializer(int mode) : m_pImpl(new Impl)
{
    // Any mode other than kStoring is folded to kRestoring, so the equality tests on mode
    // elsewhere have just two cases to tell apart.
    m_pImpl->mode = mode == kStoring ? kStoring : kRestoring;
}

// Defined here, where Impl is a complete type, because unique_ptr needs that to delete it.
CSerializer::~CSerializer()
{
}

int CSerializer::IsRestoring() const
{
    return m_pImpl->mode;
}

bool CSerializer::WriteBytes(const char* src, int count)
{
    // The mode is tested before the arguments, so a restoring serializer raises even for a null
    // source.
    m_pImpl->RequireStore();
    if (src == nullptr || count <= 0)
        return false;
    m_pImpl->Append(src, count);
    return true;
}

bool CSerializer::ReadBytes(char* dst, int count)
{
    m_pImpl->RequireRestore();
    m_pImpl->Read(dst, count);
    return true;
}

CSerializer& CSerializer::WriteChar(char value)
{
    m_pImpl->WriteInteger(static_cast<unsigned char>(value), 1);
    return *this;
}

CSerializer& CSerializer::WriteShort(short value)
{
    // Negative values travel as their two's complement pattern: -2 becomes 0xFFFE, stored as FE
    // FF, and ReadShort's cast turns it back into -2.
    m_pImpl->WriteInteger(static_cast<unsigned short>(value), 2);
    return *this;
}

CSerializer& CSerializer::WriteLong(long value)
{
    m_pImpl->WriteInteger(static_cast<unsigned long>(value), 4);
    return *this;
}

CSerializer& CSerializer::WriteInt64(long long value)
{
    m_pImpl->WriteInteger(static_cast<unsigned long long>(value), 8);
    return *this;
}

CSerializer& CSerializer::WriteBool(bool value)
{
    m_pImpl->WriteInteger(value ? 1 : 0, 1);
    return *this;
}

CSerializer& CSerializer::WriteStlString(const std::string& value)
{
    m_pImpl->RequireStore();
    // NOTE: a text of 2 GB or more has no int32 length; such a string cannot reach a record here.
    WriteLong(static_cast<long>(value.size()));
    // c_str() ends in a zero byte, so one append takes text and terminator together. "abc" is
    // stored as 03 00 00 00 61 62 63 00; an empty string is its four length bytes alone.
    if (!value.empty())
        m_pImpl->Append(value.c_str(), static_cast<int>(value.size()) + kStringTerminatorBytes);
    return *this;
}

CSerializer& CSerializer::WriteMfcString(const CString& value)
{
    m_pImpl->RequireStore();
    const int length = value.GetLength();
    WriteLong(length);
    if (length > 0)
        m_pImpl->Append(value.GetString(), length + kStringTerminatorBytes);
    return *this;
}

CSerializer& CSerializer::ReadChar(char& value)
{
    value = static_cast<char>(m_pImpl->ReadInteger(1));
    return *this;
}

CSerializer& CSerializer::ReadShort(short& value)
{
    value = static_cast<short>(m_pImpl->ReadInteger(2));
    return *this;
}

CSerializer& CSerializer::ReadLong(long& value)
{
    value = static_cast<long>(m_pImpl->ReadInteger(4));
    return *this;
}

CSerializer& CSerializer::ReadInt64(long long& value)
{
    value = static_cast<long long>(m_pImpl->ReadInteger(8));
    return *this;
}

CSerializer& CSerializer::ReadBool(bool& value)
{
    value = m_pImpl->ReadInteger(1) != 0;
    return *this;
}

CSerializer& CSerializer::ReadStlString(std::string& value)
{
    // The length is taken as unsigned, so FF FF FF FF is a huge length that ReadText refuses,
    // whereas ReadMfcString, with a 32-bit long, sees -1 and yields an empty string.
    const unsigned long length = static_cast<unsigned long>(m_pImpl->ReadInteger(4));
    std::string text;
    if (length != 0)
        m_pImpl->ReadText(text, length);
    value.swap(text);
    return *this;
}

CSerializer& CSerializer::ReadMfcString(CString& value)
{
    const long length = static_cast<long>(m_pImpl->ReadInteger(4));
    std::string text;
    if (length > 0)
        m_pImpl->ReadText(text, static_cast<unsigned long>(length));
    value = ToMfcString(text);
    return *this;
}

CSerializer& CSerializer::SerializeValue(CValue& value)
{
    // The value asks IsRestoring and calls back into the typed reads or writes. When restoring it
    // clears itself first, so a short record raises and leaves it empty.
    value.Serialize(*this);
    return *this;
}

CSerializer& CSerializer::SerializeFormat(CFormat& format)
{
    format.Serialize(*this);
    return *this;
}

int CSerializer::GetData(char* dst) const
{
    if (dst == nullptr)
        return 0;
    if (m_pImpl->mode != kStoring)
        throw SerializationException(kErrGetDataOnRestore);
    // An empty vector's data() may be null, which memcpy must not be given even for zero bytes.
    if (!m_pImpl->buffer.empty())
        std::memcpy(dst, m_pImpl->buffer.data(), m_pImpl->buffer.size());
    return static_cast<int>(m_pImpl->buffer.size());
}

void CSerializer::SetData(const char* src, int count)
{
    // Tested before the mode, so an empty input is ignored by a storing serializer too instead of
    // raising.
    if (src == nullptr || count <= 0)
        return;
    if (m_pImpl->mode != kRestoring)
        throw SerializationException(kErrSetDataOnStore);
    // The copy is completed before the swap, so a failed allocation keeps the old bytes and read
    // position.
    std::vector<char> bytes;
    bytes.reserve(static_cast<size_t>(count));
    bytes.assign(src, src + count);
    m_pImpl->buffer.swap(bytes);
    m_pImpl->readPos = 0;
}

int CSerializer::GetSize() const
{
    return static_cast<int>(m_pImpl->buffer.size());
}

} // namespace Common
} // namespace Quorix

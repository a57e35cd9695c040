// The sample classes' accessors and their static field declarations.
#include "SampleObjects.h"

#include "common/objects/Field.h"
#include "common/objects/FieldMap.h"
#include "common/objects/LongEnumFormat.h"
#include "common/base/Serializer.h"
#include "support/ByteRecords.h"

using Quorix::Common::CDataObject;
using Quorix::Common::CField;
using Quorix::Common::CFieldMap;
using Quorix::Common::CFormat;
using Quorix::Common::CLongEnumFormat;
using Quorix::Common::CSerializer;
using Quorix::Common::EnumItem;

namespace QxObjectsTest
{

namespace
{
const EnumItem kStatusItems[] = {{0, "Ordered"}, {1, "Payed"}, {2, "Refunded"}, {3, "Cancelled"}};

// The declarations run from static initializers, before main, in the pattern the demo follows.
bool DeclareSampleFields()
{
    // Fields() builds its map on first use, so it is ready here even though this function runs
    // during static initialization.
    CFieldMap& map = CSample::Fields();
    // Each field is owned by the map once AddField accepts it. The map refuses a repeated id, so a
    // new entry needs an id not used in this list. Integer accessors, a missing getter and a
    // missing setter are all declared with the same constructor.
    CField* const fields[] = {
        new CField(kMfcStringField, "MfcString", &CSample::GetMfc, &CSample::SetMfc, nullptr, "&CSample::GetMfc",
                   "&CSample::SetMfc"),
        new CField(kStlStringField, "StlString", &CSample::GetStl, &CSample::SetStl, nullptr, "&CSample::GetStl",
                   "&CSample::SetStl"),
        new CField(kCharField, "Char", &CSample::GetCh, &CSample::SetCh, nullptr, "&CSample::GetCh", "&CSample::SetCh"),
        new CField(kUCharField, "UChar", &CSample::GetUCh, &CSample::SetUCh, nullptr, "&CSample::GetUCh",
                   "&CSample::SetUCh"),
        new CField(kShortField, "Short", &CSample::GetSh, &CSample::SetSh, nullptr, "&CSample::GetSh",
                   "&CSample::SetSh"),
        new CField(kUShortField, "UShort", &CSample::GetUSh, &CSample::SetUSh, nullptr, "&CSample::GetUSh",
                   "&CSample::SetUSh"),
        new CField(kLongField, "Long", &CSample::GetLongValue, &CSample::SetLongValue, nullptr,
                   "&CSample::GetLongValue", "&CSample::SetLongValue"),
        new CField(kULongField, "ULong", &CSample::GetULongValue, &CSample::SetULongValue, nullptr,
                   "&CSample::GetULongValue", "&CSample::SetULongValue"),
        new CField(kInt64Field, "Int64", &CSample::GetInt64Value, &CSample::SetInt64Value, nullptr,
                   "&CSample::GetInt64Value", "&CSample::SetInt64Value"),
        new CField(kBoolField, "Bool", &CSample::GetFlag, &CSample::SetFlag, nullptr, "&CSample::GetFlag",
                   "&CSample::SetFlag"),
        new CField(kFloatField, "Float", &CSample::GetFloatValue, &CSample::SetFloatValue, nullptr,
                   "&CSample::GetFloatValue", "&CSample::SetFloatValue"),
        new CField(kDoubleField, "Double", &CSample::GetDoubleValue, &CSample::SetDoubleValue, nullptr,
                   "&CSample::GetDoubleValue", "&CSample::SetDoubleValue"),
        new CField(kPointerField, "Pointer", &CSample::GetPointerValue, &CSample::SetPointerValue, nullptr,
                   "&CSample::GetPointerValue", "&CSample::SetPointerValue"),
        new CField(kCountField, "Count", &CSample::GetCount, &CSample::SetCount, nullptr, "&CSample::GetCount",
                   "&CSample::SetCount"),
        new CField(kReadOnlyField, "ReadOnly", &CSample::GetReadOnly, 0, nullptr, "&CSample::GetReadOnly", "0"),
        new CField(kWriteOnlyField, "WriteOnly", nullptr, &CSample::SetWriteOnly, nullptr, "0",
                   "&CSample::SetWriteOnly"),
        new CField(kStatusField, "Status", &CSample::GetStatus, &CSample::SetStatus,
                   new CLongEnumFormat(kStatusItems, 4), "&CSample::GetStatus", "&CSample::SetStatus"),
    };
    // The key is read from the field itself, so the map's id and GetId() cannot differ.
    for (CField* field : fields)
        map.AddField(field->GetId(), field);
    return true;
}

// A static inside the function is constructed at the first call, whatever the order of
// initialization, and lives until the program ends. When it is destroyed it deletes the fields it
// accepted.
CFieldMap& RecordSampleFields()
{
    static CFieldMap map;
    return map;
}

bool DeclareRecordSampleFields()
{
    CFieldMap& map = RecordSampleFields();
    // The id appears twice, as the map's key and as the field's own id. Both must name the same
    // constant, or a lookup would return a field reporting another id.
    map.AddField(CRecordSample::kNumberField,
                 new CField(CRecordSample::kNumberField, "Number", &CRecordSample::GetNumber, &CRecordSample::SetNumber,
                            nullptr, "&CRecordSample::GetNumber", "&CRecordSample::SetNumber"));
    map.AddField(CRecordSample::kFlagField,
                 new CField(CRecordSample::kFlagField, "Flag", &CRecordSample::GetFlag, &CRecordSample::SetFlag,
                            nullptr, "&CRecordSample::GetFlag", "&CRecordSample::SetFlag"));
    return true;
}

CFieldMap& TwoBaseDocFields()
{
    static CFieldMap map;
    return map;
}

bool DeclareTwoBaseDocFields()
{
    CFieldMap& map = TwoBaseDocFields();
    // GetTitleLength is declared in the first base, so even &CTwoBaseDoc::GetTitleLength has the
    // type of a CStandInDocument member, and the cast turns it into a member of the document. The
    // read-write field passes the base's type unchanged, and there the field must combine it with
    // a setter of the derived class.
    CField* const fields[] = {
        new CField(CTwoBaseDoc::kOrdersCountField, "Orders count", &CTwoBaseDoc::GetOrdersCount,
                   &CTwoBaseDoc::SetOrdersCount, nullptr, "&CTwoBaseDoc::GetOrdersCount",
                   "&CTwoBaseDoc::SetOrdersCount"),
        new CField(CTwoBaseDoc::kObjectTypeField, "Object type", &CTwoBaseDoc::GetObjectType, 0, nullptr,
                   "&CTwoBaseDoc::GetObjectType", "0"),
        // The first base's getter, as a member of the document, so calls adjust from the data-object part.
        new CField(CTwoBaseDoc::kTitleLengthField, "Title length",
                   static_cast<long (CTwoBaseDoc::*)() const>(&CTwoBaseDoc::GetTitleLength), nullptr, nullptr,
                   "&CTwoBaseDoc::GetTitleLength", "0"),
        new CField(CTwoBaseDoc::kTitleLengthRwField, "Title length (rw)", &CStandInDocument::GetTitleLength,
                   &CTwoBaseDoc::SetTitleLength, nullptr, "&CStandInDocument::GetTitleLength",
                   "&CTwoBaseDoc::SetTitleLength"),
    };
    for (CField* field : fields)
        map.AddField(field->GetId(), field);
    return true;
}

// These constants exist for their initializers, which fill the maps before main. The returned true
// only gives them a value. Each function fills a map of its own, so none depends on another having
// run.
const bool kSampleFieldsDeclared = DeclareSampleFields();
const bool kRecordSampleFieldsDeclared = DeclareRecordSampleFields();
const bool kTwoBaseDocFieldsDeclared = DeclareTwoBaseDocFields();
} // namespace

// Several starting values lie outside the range of a neighbouring type: 200 does not fit a signed
// char, 60000 does not fit a 16-bit short, 4000000000 does not fit a signed 32-bit long, and 1LL
// << 40 needs more than 32 bits. A conversion through the wrong type would change them. 1.5 and
// 2.25 are exact in binary, so they can be compared for equality.
CSample::CSample()
    : m_mfc("mfc"), m_stl("stl"), m_char('c'), m_uchar(200), m_short(-300), m_ushort(60000), m_long(258),
      m_ulong(4000000000UL), m_int64(1LL << 40), m_bool(true), m_float(1.5f), m_double(2.25), m_pointer(nullptr),
      m_count(2), m_readOnly(41), m_writeOnly(0), m_status(2), m_setterCalls(0)
{
}

// Every instance answers with the same map, since fields describe the class. Code without an
// object reaches it through Fields().
CFieldMap* CSample::GetFieldMap()
{
    return &Fields();
}

CFieldMap& CSample::Fields()
{
    static CFieldMap map;
    return map;
}

// clang-format off
CString CSample::GetMfc() const { return m_mfc; }
// Setters store the value and then count the call. Assigning the public member directly leaves
// m_setterCalls alone, so the counter tells the two ways of changing a value apart.
void CSample::SetMfc(const CString& value) { m_mfc = value; ++m_setterCalls; }
std::string CSample::GetStl() const { return m_stl; }
void CSample::SetStl(std::string value) { m_stl = value; ++m_setterCalls; }
char CSample::GetCh() const { return m_char; }
void CSample::SetCh(char value) { m_char = value; ++m_setterCalls; }
unsigned char CSample::GetUCh() const { return m_uchar; }
void CSample::SetUCh(unsigned char value) { m_uchar = value; ++m_setterCalls; }
short CSample::GetSh() const { return m_short; }
void CSample::SetSh(short value) { m_short = value; ++m_setterCalls; }
// Being non-const, this getter can only be called on a modifiable object, so a field using it
// needs one even for reading.
unsigned short CSample::GetUSh() { return m_ushort; }
void CSample::SetUSh(unsigned short value) { m_ushort = value; ++m_setterCalls; }
long CSample::GetLongValue() const { return m_long; }
void CSample::SetLongValue(long value) { m_long = value; ++m_setterCalls; }
unsigned long CSample::GetULongValue() const { return m_ulong; }
// The result is true for every value and carries no information about the value stored.
bool CSample::SetULongValue(unsigned long value) { m_ulong = value; ++m_setterCalls; return true; }
long long CSample::GetInt64Value() const { return m_int64; }
void CSample::SetInt64Value(long long value) { m_int64 = value; ++m_setterCalls; }
bool CSample::GetFlag() const { return m_bool; }
void CSample::SetFlag(bool value) { m_bool = value; ++m_setterCalls; }
float CSample::GetFloatValue() const { return m_float; }
void CSample::SetFloatValue(float value) { m_float = value; ++m_setterCalls; }
double CSample::GetDoubleValue() const { return m_double; }
void CSample::SetDoubleValue(double value) { m_double = value; ++m_setterCalls; }
void* CSample::GetPointerValue() const { return m_pointer; }
void CSample::SetPointerValue(void* value) { m_pointer = value; ++m_setterCalls; }
int CSample::GetCount() const { return m_count; }
// Takes an int although the field's type is TypeLong, so a value set through the field is
// converted before it arrives here.
void CSample::SetCount(int value) { m_count = value; ++m_setterCalls; }
// No setter exists for this value; a test that needs another one assigns m_readOnly directly.
long CSample::GetReadOnly() const { return m_readOnly; }
// No getter exists either way round: what was written can be checked only through the public
// member.
void CSample::SetWriteOnly(long value) { m_writeOnly = value; ++m_setterCalls; }
long CSample::GetStatus() const { return m_status; }
void CSample::SetStatus(long value) { m_status = value; ++m_setterCalls; }
// clang-format on

CFieldMap* CRecordSample::GetFieldMap()
{
    return &RecordSampleFields();
}

// clang-format off
long CRecordSample::GetNumber() const { return m_number; }
// Unlike the setters of CSample, these do not count their calls.
void CRecordSample::SetNumber(long value) { m_number = value; }
bool CRecordSample::GetFlag() const { return m_flag; }
void CRecordSample::SetFlag(bool value) { m_flag = value; }
// clang-format on

CStandInDocument::~CStandInDocument()
{
}

long CStandInDocument::GetTitleLength() const
{
    // The length is computed from the title at every call and not stored: the initial "Quorix"
    // gives 6.
    return static_cast<long>(m_title.size());
}

CTwoBaseDoc::~CTwoBaseDoc() noexcept
{
}

CFieldMap* CTwoBaseDoc::GetFieldMap()
{
    return &TwoBaseDocFields();
}

// clang-format off
long CTwoBaseDoc::GetOrdersCount() const { return m_ordersCount; }
void CTwoBaseDoc::SetOrdersCount(long value) { m_ordersCount = value; }
// A constant with no member behind it, so the value is 0 for every document.
long CTwoBaseDoc::GetObjectType() const { return 0; }
// Replaces the whole title by that many x characters: 3 gives "xxx", and GetTitleLength then
// answers 3. The value must not be negative, because the cast would turn it into a huge size and
// assign would throw. The title lies in the first base, so a call that starts from the data-object
// part works only if the address is adjusted correctly.
void CTwoBaseDoc::SetTitleLength(long value) { m_title.assign(static_cast<size_t>(value), 'x'); }
// clang-format on

CTrackedFormat::CTrackedFormat(int* destroyed) : CFormat(Quorix::Common::TypeLong), m_pDestroyed(destroyed)
{
}

// The copy shares the counter, so one integer sums up the destruction of a format and all its
// copies. That integer has to outlive the last of them.
CTrackedFormat::CTrackedFormat(const CTrackedFormat& other) : CFormat(other), m_pDestroyed(other.m_pDestroyed)
{
}

CTrackedFormat::~CTrackedFormat()
{
    // The pointer is used unchecked, so every tracked format needs a real counter.
    ++*m_pDestroyed;
}

std::string CTrackedFormat::FormatLongStl(long value, CDataObject*) const
{
    return "#" + std::to_string(value);
}

CString CTrackedFormat::FormatLongMfc(long value, CDataObject* object) const
{
    // Built on the std::string version, so both string kinds give the same text: 5 becomes "#5" in
    // each.
    return Quorix::Common::ToMfcString(FormatLongStl(value, object));
}

CFormat* CTrackedFormat::Clone() const
{
    // Creates a new object of this exact class, which the caller must delete; its destruction is
    // counted too.
    return new CTrackedFormat(*this);
}

void CRecordingSink::OnFieldUpdated(int id, CDataObject* object)
{
    // The call is recorded before the hook runs. If the hook causes further notifications, they
    // are listed after this one, and the list keeps the order in which the calls began.
    calls.push_back(Call{"updated", id, object});
    // Calling an empty std::function throws, so an unset hook has to be skipped.
    if (onUpdated)
        onUpdated(id, object);
}

void CRecordingSink::OnObjectDestroyed(CDataObject* object)
{
    // The pointer is kept to identify the object. Once the object is gone it may be compared but
    // not dereferenced.
    calls.push_back(Call{"destroyed", 0, object});
    if (onDestroyed)
        onDestroyed(object);
}

// Keeps order and repetitions and leaves out the destroyed entries: updated 7, destroyed, updated
// 7, updated 3 gives 7, 7, 3.
std::vector<int> CRecordingSink::UpdatedIds() const
{
    std::vector<int> ids;
    for (const Call& call : calls)
    {
        if (call.kind == "updated")
            ids.push_back(call.id);
    }
    return ids;
}

std::string StoredHex(CSerializer& serializer)
{
    return QxTest::ToHex(QxTest::HeldBytes(serializer));
}

void LoadHex(CSerializer& serializer, const std::string& hex)
{
    // Records contain zero bytes, so the length goes along with the pointer. "01 00 00 00" is four
    // bytes, whereas a C string would end after the first. The serializer must have been created
    // for restoring, as the tests do with CSerializer(1).
    const std::string bytes = QxTest::FromHex(hex.c_str());
    serializer.SetData(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace QxObjectsTest

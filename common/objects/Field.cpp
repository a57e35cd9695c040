// CField: copying, ownership and the stored texts of a reflected field.
#include "common/objects/Field.h"

#include "common/base/Format.h"

namespace Quorix
{
namespace Common
{

namespace
{
const char kAbsentAccessorMark = '0'; // a declaration writes "0" for an accessor it does not have

// Building a std::string from a null pointer is undefined, so null becomes the empty text.
std::string CopyText(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}

std::string CopyAccessorText(const char* text)
{
    // Only the first character is tested. That cannot hit a real accessor name, because a C++
    // identifier never starts with a digit.
    if (text == nullptr || text[0] == kAbsentAccessorMark)
        return std::string();
    return std::string(text);
}

// Takes ownership of the raw pointer that Clone returns; an empty source gives an empty result.
template<typename T> std::unique_ptr<T> CloneOf(const std::unique_ptr<T>& source)
{
    return std::unique_ptr<T>(source ? source->Clone() : nullptr);
}
} // namespace

// Copies deeply: format, getter and setter are cloned, so the copy and the original can be
// destroyed in either order.
CField::CField(const CField& other)
    : m_pFormat(CloneOf(other.m_pFormat)), m_id(other.m_id), m_type(other.m_type), m_pGetter(CloneOf(other.m_pGetter)),
      m_pSetter(CloneOf(other.m_pSetter)), m_name(other.m_name), m_getterText(other.m_getterText),
      m_setterText(other.m_setterText)
{
}

CField::~CField()
{
}

CField* CField::Clone() const
{
    // The caller owns the new field until it hands it on, for example to CDynamicObject::AddField.
    return new CField(*this);
}

void CField::InitTexts(const char* name, const char* getterText, const char* setterText)
{
    m_name = CopyText(name);
    m_getterText = CopyAccessorText(getterText);
    m_setterText = CopyAccessorText(setterText);
}

int CField::GetId() const
{
    return m_id;
}

std::string CField::GetName() const
{
    return m_name;
}

int CField::GetType() const
{
    return m_type;
}

CFormat* CField::GetFormat() const
{
    // Null when the field has no format; the field keeps ownership.
    return m_pFormat.get();
}

const CFieldGetter* CField::GetGetter() const
{
    return m_pGetter.get();
}

const CFieldSetter* CField::GetSetter() const
{
    return m_pSetter.get();
}

const std::string& CField::GetGetterText() const
{
    return m_getterText;
}

const std::string& CField::GetSetterText() const
{
    return m_setterText;
}

} // namespace Common
} // namespace Quorix

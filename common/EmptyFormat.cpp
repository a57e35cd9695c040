// CEmptyFormat: every conversion answers empty text or false.
#include "common/EmptyFormat.h"

#include "common/Serializer.h"
#include "common/Value.h"

namespace Quorix
{
namespace Common
{

CEmptyFormat::CEmptyFormat() : CFormat(TypeNone)
{
}

CEmptyFormat::CEmptyFormat(int type) : CFormat(type)
{
}

CEmptyFormat::CEmptyFormat(const CEmptyFormat& other) : CFormat(other)
{
}

CString CEmptyFormat::FormatMfc(const CValue&, CDataObject*) const
{
    return CString();
}

CString CEmptyFormat::FormatPointerMfc(void*, CDataObject*) const
{
    return CString();
}

CString CEmptyFormat::FormatDoubleMfc(double, CDataObject*) const
{
    return CString();
}

CString CEmptyFormat::FormatFloatMfc(float, CDataObject*) const
{
    return CString();
}

CString CEmptyFormat::FormatBoolMfc(bool, CDataObject*) const
{
    return CString();
}

CString CEmptyFormat::FormatInt64Mfc(long long, CDataObject*) const
{
    return CString();
}

CString CEmptyFormat::FormatULongMfc(unsigned long, CDataObject*) const
{
    return CString();
}

CString CEmptyFormat::FormatLongMfc(long, CDataObject*) const
{
    return CString();
}

CString CEmptyFormat::FormatUShortMfc(unsigned short, CDataObject*) const
{
    return CString();
}

CString CEmptyFormat::FormatShortMfc(short, CDataObject*) const
{
    return CString();
}

CString CEmptyFormat::FormatUCharMfc(unsigned char, CDataObject*) const
{
    return CString();
}

CString CEmptyFormat::FormatCharMfc(char, CDataObject*) const
{
    return CString();
}

CString CEmptyFormat::FormatStlStringMfc(const std::string&, CDataObject*) const
{
    return CString();
}

CString CEmptyFormat::FormatMfcStringMfc(const CString&, CDataObject*) const
{
    return CString();
}

bool CEmptyFormat::ParseMfc(const CString&, CValue&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseDoubleMfc(const CString&, double&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParsePointerMfc(const CString&, void*&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseFloatMfc(const CString&, float&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseBoolMfc(const CString&, bool&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseInt64Mfc(const CString&, long long&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseULongMfc(const CString&, unsigned long&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseLongMfc(const CString&, long&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseUShortMfc(const CString&, unsigned short&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseShortMfc(const CString&, short&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseUCharMfc(const CString&, unsigned char&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseCharMfc(const CString&, char&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseStlStringMfc(const CString&, std::string&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseMfcStringMfc(const CString&, CString&, CDataObject*) const
{
    return false;
}

std::string CEmptyFormat::FormatStl(const CValue&, CDataObject*) const
{
    return std::string();
}

std::string CEmptyFormat::FormatPointerStl(void*, CDataObject*) const
{
    return std::string();
}

std::string CEmptyFormat::FormatDoubleStl(double, CDataObject*) const
{
    return std::string();
}

std::string CEmptyFormat::FormatFloatStl(float, CDataObject*) const
{
    return std::string();
}

std::string CEmptyFormat::FormatBoolStl(bool, CDataObject*) const
{
    return std::string();
}

std::string CEmptyFormat::FormatInt64Stl(long long, CDataObject*) const
{
    return std::string();
}

std::string CEmptyFormat::FormatULongStl(unsigned long, CDataObject*) const
{
    return std::string();
}

std::string CEmptyFormat::FormatLongStl(long, CDataObject*) const
{
    return std::string();
}

std::string CEmptyFormat::FormatUShortStl(unsigned short, CDataObject*) const
{
    return std::string();
}

std::string CEmptyFormat::FormatShortStl(short, CDataObject*) const
{
    return std::string();
}

std::string CEmptyFormat::FormatUCharStl(unsigned char, CDataObject*) const
{
    return std::string();
}

std::string CEmptyFormat::FormatCharStl(char, CDataObject*) const
{
    return std::string();
}

std::string CEmptyFormat::FormatStlStringStl(const std::string&, CDataObject*) const
{
    return std::string();
}

std::string CEmptyFormat::FormatMfcStringStl(const CString&, CDataObject*) const
{
    return std::string();
}

bool CEmptyFormat::ParseStl(const std::string&, CValue&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseDoubleStl(const std::string&, double&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParsePointerStl(const std::string&, void*&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseFloatStl(const std::string&, float&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseBoolStl(const std::string&, bool&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseInt64Stl(const std::string&, long long&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseULongStl(const std::string&, unsigned long&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseLongStl(const std::string&, long&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseUShortStl(const std::string&, unsigned short&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseShortStl(const std::string&, short&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseUCharStl(const std::string&, unsigned char&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseCharStl(const std::string&, char&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseStlStringStl(const std::string&, std::string&, CDataObject*) const
{
    return false;
}

bool CEmptyFormat::ParseMfcStringStl(const std::string&, CString&, CDataObject*) const
{
    return false;
}

CFormat* CEmptyFormat::Clone() const
{
    return new CEmptyFormat(*this);
}

std::string CEmptyFormat::GetClassName() const
{
    return StaticClassName();
}

bool CEmptyFormat::IsSerializable() const
{
    return true;
}

// The type code is not part of the record.
void CEmptyFormat::Serialize(CSerializer& serializer)
{
    SerializeVersion(serializer);
}

std::string CEmptyFormat::StaticClassName()
{
    return "Common::CEmptyFormat";
}

CFormat* CEmptyFormat::CreateInstance()
{
    return new CEmptyFormat(TypeNone);
}

} // namespace Common
} // namespace Quorix

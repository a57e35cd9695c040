// CEmptyFormat: shows every value as empty text and accepts no text.
#ifndef COMMON_EMPTYFORMAT_H
#define COMMON_EMPTYFORMAT_H

#include "common/Format.h"

namespace Quorix
{
namespace Common
{

// The default format of TypePointer and of the codes without a format of their own. It keeps the type
// code it was given, but the code is not stored: one created by the registry has type 0. Every
// conversion, the four dispatchers included, answers empty text or false and never writes an out-value.
class CEmptyFormat : public CFormat
{
public:
    // Passes TypeNone to CFormat, as CreateInstance does, so a default-constructed object and one
    // made by the registry carry the same type code.
    CEmptyFormat();
    // Hands the code to CFormat without checking it. GetDefaultFormat relies on this: its
    // TypePointer default is built with TypePointer, while the codes it does not list share one
    // object built with TypeNone.
    explicit CEmptyFormat(int type);
    // Copies through CFormat's copy constructor alone, which is enough while this class has no
    // fields. A field added here must be copied by hand, or Clone would lose it.
    CEmptyFormat(const CEmptyFormat& other);

    // A dispatcher: it takes a whole CValue instead of one typed value. Empty text comes back even
    // when the value holds something, so it does not tell a caller that the value is empty.
    CString FormatMfc(const CValue& value, CDataObject* object) const override;
    // GetDefaultFormat answers TypePointer with this class, so by default a pointer's address is
    // not shown.
    CString FormatPointerMfc(void* value, CDataObject* object) const override;
    CString FormatDoubleMfc(double value, CDataObject* object) const override;
    CString FormatFloatMfc(float value, CDataObject* object) const override;
    CString FormatBoolMfc(bool value, CDataObject* object) const override;
    CString FormatInt64Mfc(long long value, CDataObject* object) const override;
    CString FormatULongMfc(unsigned long value, CDataObject* object) const override;
    CString FormatLongMfc(long value, CDataObject* object) const override;
    CString FormatUShortMfc(unsigned short value, CDataObject* object) const override;
    CString FormatShortMfc(short value, CDataObject* object) const override;
    CString FormatUCharMfc(unsigned char value, CDataObject* object) const override;
    CString FormatCharMfc(char value, CDataObject* object) const override;
    // Strings are no exception: "abc" gives empty text here, whereas CDefaultStlStringFormat gives
    // "abc" back.
    CString FormatStlStringMfc(const std::string& value, CDataObject* object) const override;
    CString FormatMfcStringMfc(const CString& value, CDataObject* object) const override;

    // On false the value keeps what it held before, so a caller must test the result before using
    // it.
    bool ParseMfc(const CString& text, CValue& value, CDataObject* object) const override;
    bool ParseDoubleMfc(const CString& text, double& out, CDataObject* object) const override;
    bool ParsePointerMfc(const CString& text, void*& out, CDataObject* object) const override;
    bool ParseFloatMfc(const CString& text, float& out, CDataObject* object) const override;
    // The returned false means refusal, not a parsed value. For the text "false", CBoolFormat
    // returns true and sets out to false; here the result is false and out stays as it was.
    bool ParseBoolMfc(const CString& text, bool& out, CDataObject* object) const override;
    bool ParseInt64Mfc(const CString& text, long long& out, CDataObject* object) const override;
    bool ParseULongMfc(const CString& text, unsigned long& out, CDataObject* object) const override;
    bool ParseLongMfc(const CString& text, long& out, CDataObject* object) const override;
    bool ParseUShortMfc(const CString& text, unsigned short& out, CDataObject* object) const override;
    bool ParseShortMfc(const CString& text, short& out, CDataObject* object) const override;
    bool ParseUCharMfc(const CString& text, unsigned char& out, CDataObject* object) const override;
    bool ParseCharMfc(const CString& text, char& out, CDataObject* object) const override;
    bool ParseStlStringMfc(const CString& text, std::string& out, CDataObject* object) const override;
    bool ParseMfcStringMfc(const CString& text, CString& out, CDataObject* object) const override;

    // The std::string forms match the CString forms one for one, so a value type added to one
    // group needs its counterpart in the others.
    std::string FormatStl(const CValue& value, CDataObject* object) const override;
    std::string FormatPointerStl(void* value, CDataObject* object) const override;
    std::string FormatDoubleStl(double value, CDataObject* object) const override;
    std::string FormatFloatStl(float value, CDataObject* object) const override;
    std::string FormatBoolStl(bool value, CDataObject* object) const override;
    std::string FormatInt64Stl(long long value, CDataObject* object) const override;
    std::string FormatULongStl(unsigned long value, CDataObject* object) const override;
    std::string FormatLongStl(long value, CDataObject* object) const override;
    std::string FormatUShortStl(unsigned short value, CDataObject* object) const override;
    std::string FormatShortStl(short value, CDataObject* object) const override;
    std::string FormatUCharStl(unsigned char value, CDataObject* object) const override;
    std::string FormatCharStl(char value, CDataObject* object) const override;
    std::string FormatStlStringStl(const std::string& value, CDataObject* object) const override;
    std::string FormatMfcStringStl(const CString& value, CDataObject* object) const override;

    // Refuses empty text as well, so the text this format itself produces cannot be read back
    // through it.
    bool ParseStl(const std::string& text, CValue& value, CDataObject* object) const override;
    bool ParseDoubleStl(const std::string& text, double& out, CDataObject* object) const override;
    bool ParsePointerStl(const std::string& text, void*& out, CDataObject* object) const override;
    bool ParseFloatStl(const std::string& text, float& out, CDataObject* object) const override;
    bool ParseBoolStl(const std::string& text, bool& out, CDataObject* object) const override;
    bool ParseInt64Stl(const std::string& text, long long& out, CDataObject* object) const override;
    bool ParseULongStl(const std::string& text, unsigned long& out, CDataObject* object) const override;
    bool ParseLongStl(const std::string& text, long& out, CDataObject* object) const override;
    bool ParseUShortStl(const std::string& text, unsigned short& out, CDataObject* object) const override;
    bool ParseShortStl(const std::string& text, short& out, CDataObject* object) const override;
    bool ParseUCharStl(const std::string& text, unsigned char& out, CDataObject* object) const override;
    bool ParseCharStl(const std::string& text, char& out, CDataObject* object) const override;
    bool ParseStlStringStl(const std::string& text, std::string& out, CDataObject* object) const override;
    bool ParseMfcStringStl(const std::string& text, CString& out, CDataObject* object) const override;

    // Makes a new heap object that the caller must delete, unlike the shared objects from
    // GetDefaultFormat, which callers must not delete.
    CFormat* Clone() const override; // keeps the type code
    // Answers StaticClassName(), so an object reports the same name under which AddBuiltinFormats
    // registers its factory.
    std::string GetClassName() const override;
    bool IsSerializable() const override;
    // Handles the version alone. An object built with TypePointer therefore comes back with
    // TypeNone when it is recreated through CreateInstance.
    void Serialize(CSerializer& serializer) override;

    // Serves as the registry key, so changing the text makes the format unavailable under its
    // former name.
    static std::string StaticClassName(); // "Common::CEmptyFormat"
    // Entered by address in kBuiltinFormats and called without arguments, which is why no type
    // code can reach it. Each call returns a new object.
    static CFormat* CreateInstance();     // type 0
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_EMPTYFORMAT_H

// CDateTimeSettings: the one settings record, its lock and the checks of Set.
#include "common/datetime/DateTimeSettings.h"

#include "common/base/CritSection.h"

namespace Quorix
{
namespace Common
{

namespace
{
// Holds the process-wide date order and three separators in one locked record. Each getter copies
// a single field through ReadSetting, while Set checks its arguments first and then replaces all
// four fields under one hold of the lock. Two getter calls in a row are two separate holds, so a
// Set between them can pair an old mark with a new one.
const int kDefaultDateOrder = DateOrderDMY;
const char kDefaultDateSeparator[] = "/";
const char kDefaultTimeSeparator[] = ":";
const char kDefaultDecimalSeparator[] = ".";

// Characters that reading gives a fixed meaning in each role (see DateTimeText.cpp).
const char kRefusedInDateSeparator[] = ":.,";
const char kRefusedInTimeSeparator[] = "/.,";
const char kRefusedInDecimalSeparator[] = "/:";

// Invariant: the four fields always pass IsAcceptable.
struct SettingsRecord
{
    CCritSection lock;                                       // held for every read and for Set
    int dateOrder = kDefaultDateOrder;                       // a DateOrder code
    std::string dateSeparator = kDefaultDateSeparator;       // one character
    std::string timeSeparator = kDefaultTimeSeparator;       // one character
    std::string decimalSeparator = kDefaultDecimalSeparator; // one character
};

SettingsRecord& Settings()
{
    // A function-local static is built once, by the first caller, even when several threads arrive
    // together.
    static SettingsRecord settings;
    return settings;
}

// One field of the record, copied under its lock.
template<typename T> T ReadSetting(T SettingsRecord::*field)
{
    SettingsRecord& settings = Settings();
    CScopedLock guard(settings.lock);
    // The returned copy is made before guard is destroyed, so a string is never copied while Set
    // is assigning it.
    return settings.*field;
}

bool IsMark(const std::string& mark, const char* refused)
{
    if (mark.size() != 1)
        return false;
    const char ch = mark[0];
    // A std::string can hold a NUL as its one character, so the size test alone would let it
    // through.
    if (ch == '\0' || ch == ' ' || ch == '\t' || (ch >= '0' && ch <= '9'))
        return false;
    return std::string(refused).find(ch) == std::string::npos;
}

bool IsAcceptable(int dateOrder, const std::string& dateSeparator, const std::string& timeSeparator,
                  const std::string& decimalSeparator)
{
    if (dateOrder != DateOrderDMY && dateOrder != DateOrderMDY && dateOrder != DateOrderYMD)
        return false;
    if (!IsMark(dateSeparator, kRefusedInDateSeparator) || !IsMark(timeSeparator, kRefusedInTimeSeparator) ||
        !IsMark(decimalSeparator, kRefusedInDecimalSeparator))
        return false;
    // The per-role lists don't catch a mark shared by two roles: "-" passes IsMark for both date
    // and time, and only this comparison refuses the pair.
    return dateSeparator != timeSeparator && dateSeparator != decimalSeparator && timeSeparator != decimalSeparator;
}
} // namespace

int CDateTimeSettings::GetDateOrder()
{
    return ReadSetting(&SettingsRecord::dateOrder);
}

std::string CDateTimeSettings::GetDateSeparator()
{
    return ReadSetting(&SettingsRecord::dateSeparator);
}

std::string CDateTimeSettings::GetTimeSeparator()
{
    return ReadSetting(&SettingsRecord::timeSeparator);
}

std::string CDateTimeSettings::GetDecimalSeparator()
{
    return ReadSetting(&SettingsRecord::decimalSeparator);
}

bool CDateTimeSettings::Set(int dateOrder, const std::string& dateSeparator, const std::string& timeSeparator,
                            const std::string& decimalSeparator)
{
    // Reads nothing but the arguments, so it runs before the lock is taken, and a refusal leaves
    // the record untouched.
    if (!IsAcceptable(dateOrder, dateSeparator, timeSeparator, decimalSeparator))
        return false;
    SettingsRecord& settings = Settings();
    CScopedLock guard(settings.lock);
    settings.dateOrder = dateOrder;
    settings.dateSeparator = dateSeparator;
    settings.timeSeparator = timeSeparator;
    settings.decimalSeparator = decimalSeparator;
    return true;
}

void CDateTimeSettings::RestoreDefaults()
{
    // The result can be ignored because the defaults "/", ":" and "." pass IsAcceptable.
    Set(kDefaultDateOrder, kDefaultDateSeparator, kDefaultTimeSeparator, kDefaultDecimalSeparator);
}

} // namespace Common
} // namespace Quorix

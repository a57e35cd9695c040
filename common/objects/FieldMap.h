// CFieldMap: a data-object class's table of reflected fields by id.
#ifndef COMMON_OBJECTS_FIELDMAP_H
#define COMMON_OBJECTS_FIELDMAP_H

#include <memory>
#include <set>

namespace Quorix
{
namespace Common
{

class CField;

// Owns the fields filed in it, by ascending id. A class's map is a function-local static of the class,
// filled by the class's static field declarations before the program's entry point and only read
// afterwards, so it has no lock; a dynamic object guards its own map with its lock. Fields are never
// removed.
class CFieldMap
{
public:
    CFieldMap();
    virtual ~CFieldMap(); // deletes every field the map accepted

    CFieldMap(const CFieldMap&) = delete;
    CFieldMap& operator=(const CFieldMap&) = delete;

    // Files the field under id (callers pass the field's own id) and takes ownership: true. A null field
    // or an id already present is refused (false); the caller then keeps the field.
    bool AddField(int id, CField* field);
    CField* GetField(int id) const;               // null when nothing is filed under id
    void GetFields(std::set<CField*>& out) const; // adds every field; what out held stays
    void GetFieldIds(std::set<int>& out) const;   // adds every id under which a field is filed

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl; // owned, never null
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_OBJECTS_FIELDMAP_H

// What CDataObject and CDynamicObject share: the format a text goes through and the writer of the object
// record. Defined in DataObject.cpp; only the two classes' sources include it.
#ifndef COMMON_OBJECTS_DETAIL_DATAOBJECTHELPERS_H
#define COMMON_OBJECTS_DETAIL_DATAOBJECTHELPERS_H

#include <set>

namespace Quorix
{
namespace Common
{

class CDataObject;
class CField;
class CFormat;
class CSerializer;

// The format of a text: the given one, else the field's own (field may be null), else the shared default
// format of fallbackType.
const CFormat& ChooseFormat(const CFormat* given, const CField* field, int fallbackType);

// Stores the object record: int32 version 1, int32 count, then {int32 id, value record} for each id in
// ascending order, with the value object.GetValue(id) answers at that moment. Raises what the serializer
// raises.
void WriteObjectRecord(CSerializer& serializer, const std::set<int>& ids, CDataObject& object);

} // namespace Common
} // namespace Quorix

#endif // COMMON_OBJECTS_DETAIL_DATAOBJECTHELPERS_H

// One change of a data object on its way to the rows that show it.
#ifndef GRID_DISPATCH_UPDATERECORD_H
#define GRID_DISPATCH_UPDATERECORD_H

namespace Quorix
{
namespace Common
{
class CDataObject;
}

namespace GUI
{

// The object and the field id given to CDataObject::NotifyUpdate: a field id, -1 all fields, -2 no field.
struct UpdateRecord
{
    Common::CDataObject* object; // not owned; may already be gone when the record arrives
    int fieldId;
};

} // namespace GUI
} // namespace Quorix

#endif

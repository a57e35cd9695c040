// The record of one data-object change on its way from the changing thread to the rows.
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

// One change: the object and the field id given to CDataObject::NotifyUpdate (a field id, -1 for all fields,
// -2 for no particular field). Carries no values: a row reads the object's current values when it is updated.
struct UpdateRecord
{
    Common::CDataObject* object; // not owned; may have been destroyed by the time the record is delivered
    int fieldId;                 // field id, -1 all fields, -2 none
};

} // namespace GUI
} // namespace Quorix

#endif

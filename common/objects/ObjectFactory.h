// CObjectFactory: the process-wide table that creates data objects by class name.
#ifndef COMMON_OBJECTS_OBJECTFACTORY_H
#define COMMON_OBJECTS_OBJECTFACTORY_H

#include <memory>
#include <string>

namespace Quorix
{
namespace Common
{

class CDataObject;

// Creates a new data object; the caller owns it.
typedef CDataObject* (*ObjectCreator)();

// Maps a data object's class name (CDataObject::GetClassName) to its creator, so stored or transferred
// objects can be re-created by name; importers fall back to a CDynamicObject when it answers null. Built
// on first use, destroyed at exit. Every call holds the factory's lock, the creator's run included: a
// creator must not call the factory. Any thread may call it.
class CObjectFactory
{
public:
    static CObjectFactory& Instance();

    // Adds the name when it is new (true); keeps the first creator of a name (false).
    static bool Register(const std::string& className, ObjectCreator creator);
    // A new object from the creator of the name; null for an unknown name. The caller owns it.
    static CDataObject* Create(const std::string& className);

    CObjectFactory(const CObjectFactory&) = delete;
    CObjectFactory& operator=(const CObjectFactory&) = delete;

private:
    CObjectFactory();
    ~CObjectFactory();

    struct Impl;
    std::unique_ptr<Impl> m_pImpl; // the private record
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_OBJECTS_OBJECTFACTORY_H

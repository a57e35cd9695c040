// Run-time classes: bare names inside namespaces, the class list, derivation, creation by name.
#include "mfc/afx.h"

#include <gtest/gtest.h>

#include <memory>

#include "Samples.h"

namespace
{

using QxTest::Core::CCircle;
using QxTest::Core::CPlainMarker;
using QxTest::Core::CRefusingShape;
using QxTest::Core::CShape;

// Read by this unit's static initialisers from records defined in another unit: valid in any link order only
// because the records are constant-initialised.
const CRuntimeClass* const kCircleBaseAtStartup = RUNTIME_CLASS(CCircle)->m_pBaseClass;
const LPCSTR kCircleNameAtStartup = RUNTIME_CLASS(CCircle)->m_lpszClassName;

struct ObjectDeleter
{
    void operator()(CObject* pObject) const { delete pObject; }
};
using ObjectPtr = std::unique_ptr<CObject, ObjectDeleter>;

// Both values were captured during static initialisation. A record still waiting for a constructor
// in its own unit would have shown null pointers there, so the base and the name are compared with
// what the records hold now.
TEST(RuntimeClass, RecordsAreReadyBeforeAnyInitialiserRuns)
{
    EXPECT_EQ(RUNTIME_CLASS(CShape), kCircleBaseAtStartup);
    EXPECT_STREQ("CCircle", kCircleNameAtStartup);
}

TEST(RuntimeClass, RecordsTable)
{
    struct Case
    {
        const char* name;
        const CRuntimeClass* pClass;
        UINT schema;
        const CRuntimeClass* pBase;
        bool creatable;
    };
    // CShape and CCircle hand their schema to IMPLEMENT_SERIAL, hence 2 and 1, while CPlainMarker
    // and CRefusingShape use macros without a schema and expect 0xFFFF. The second row gives the
    // macro a qualified name and still expects the bare "CCircle".
    const Case cases[] = {
        {"CShape", RUNTIME_CLASS(CShape), 2, RUNTIME_CLASS(CObject), true},
        {"CCircle", RUNTIME_CLASS(QxTest::Core::CCircle), 1, RUNTIME_CLASS(CShape), true},
        {"CPlainMarker", RUNTIME_CLASS(CPlainMarker), 0xFFFF, RUNTIME_CLASS(CObject), false},
        {"CRefusingShape", RUNTIME_CLASS(CRefusingShape), 0xFFFF, RUNTIME_CLASS(CShape), true},
        {"CObject", RUNTIME_CLASS(CObject), 0xFFFF, nullptr, false},
        {"CArchiveException", RUNTIME_CLASS(CArchiveException), 0xFFFF, RUNTIME_CLASS(CException), false},
        {"CMemFile", RUNTIME_CLASS(CMemFile), 0xFFFF, RUNTIME_CLASS(CFile), false},
    };
    for (const Case& c : cases)
    {
        EXPECT_STREQ(c.name, c.pClass->m_lpszClassName) << c.name;
        EXPECT_EQ(c.schema, c.pClass->m_wSchema) << c.name;
        EXPECT_EQ(c.pBase, c.pClass->m_pBaseClass) << c.name;
        EXPECT_EQ(c.creatable, c.pClass->m_pfnCreateObject != nullptr) << c.name;
        // This compares addresses, not contents: looking a name up must lead to the very record
        // that RUNTIME_CLASS names, since class checks work by comparing record pointers.
        EXPECT_EQ(c.pClass, CRuntimeClass::FromName(c.name)) << c.name << " by name";
    }
    // Lookup is by the exact bare name. A namespace prefix or a different case finds nothing, and
    // an empty or null name is answered with null as well.
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("QxTest::Core::CShape"));
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("cshape"));
    EXPECT_EQ(nullptr, CRuntimeClass::FromName(""));
    EXPECT_EQ(nullptr, CRuntimeClass::FromName(nullptr));
}

TEST(RuntimeClass, DerivationFollowsTheBaseChain)
{
    struct Case
    {
        const char* name;
        const CRuntimeClass* pClass;
        const CRuntimeClass* pBase;
        bool derived;
    };
    const Case cases[] = {
        {"itself", RUNTIME_CLASS(CCircle), RUNTIME_CLASS(CCircle), true},
        {"direct base", RUNTIME_CLASS(CCircle), RUNTIME_CLASS(CShape), true},
        {"root", RUNTIME_CLASS(CCircle), RUNTIME_CLASS(CObject), true},
        {"base is not derived from its derived class", RUNTIME_CLASS(CShape), RUNTIME_CLASS(CCircle), false},
        {"sibling", RUNTIME_CLASS(CRefusingShape), RUNTIME_CLASS(CCircle), false},
        {"null base", RUNTIME_CLASS(CShape), nullptr, false},
    };
    // The chain walked for CCircle is CCircle, CShape, CObject, so a class counts as derived from
    // itself. CRefusingShape shares CShape with CCircle but does not have CCircle on its own
    // chain. The BOOL is compared with FALSE to give a bool to match.
    for (const Case& c : cases)
        EXPECT_EQ(c.derived, c.pClass->IsDerivedFrom(c.pBase) != FALSE) << c.name;
}

TEST(RuntimeClass, CreateObjectMakesTheDynamicType)
{
    // The caller owns what CreateObject returns, and ObjectPtr deletes it through CObject*, which
    // relies on the virtual destructor of CObject.
    ObjectPtr pObject(CRuntimeClass::FromName("CCircle")->CreateObject());
    ASSERT_NE(nullptr, pObject);
    EXPECT_EQ(RUNTIME_CLASS(CCircle), pObject->GetRuntimeClass());
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_FALSE(pObject->IsKindOf(RUNTIME_CLASS(CPlainMarker)));
    EXPECT_TRUE(pObject->IsSerializable());
    EXPECT_NE(nullptr, dynamic_cast<CCircle*>(pObject.get()));

    // This class has no creator function, as its row in the records table shows, so there is
    // nothing to call and the answer is null.
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CPlainMarker)->CreateObject());
    // A creator that throws is reported as a failed creation, not as an exception.
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CRefusingShape)->CreateObject());
}

TEST(RuntimeClass, ExceptionsCarryTheirClasses)
{
    try
    {
        AfxThrowArchiveException(CArchiveException::badSchema, "grid.dat");
    }
    catch (CException* pException)
    {
        // The handler catches the base pointer type, so the run-time class is what tells an
        // archive exception from a file exception.
        EXPECT_TRUE(pException->IsKindOf(RUNTIME_CLASS(CArchiveException)));
        EXPECT_FALSE(pException->IsKindOf(RUNTIME_CLASS(CFileException)));
        EXPECT_FALSE(pException->IsSerializable());
        char message[128];
        EXPECT_TRUE(pException->GetErrorMessage(message, sizeof(message)));
        EXPECT_NE(nullptr, strstr(message, "grid.dat")) << message;
        // Exceptions are thrown as pointers and released with Delete, because the object itself
        // knows whether it was allocated for this throw or is shared.
        pException->Delete();
    }
}

TEST(RuntimeClass, MemoryExceptionSurvivesDelete)
{
    // The second pass is the real check: had Delete in the first pass freed the shared instance,
    // the next throw would hand out a dead object.
    for (int i = 0; i < 2; ++i)
    {
        try
        {
            AfxThrowMemoryException();
        }
        catch (CMemoryException* pException)
        {
            pException->Delete(); // the shared instance is kept; a second throw must still work
            SUCCEED();
        }
    }
}

} // namespace

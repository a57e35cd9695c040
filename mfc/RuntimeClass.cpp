// CRuntimeClass: the process-wide class list, creation by name, derivation tests and the archive form of a
// class; CObject's own run-time class.
#include "mfc/afxobj.h"

#include <cstring>
#include <new>

namespace
{
// Longest class name a stored class reference may carry; longer names cannot belong to a registered class.
const UINT kMaxStoredClassNameChars = 0xFFFF;

// Head of the class list. Constant-initialised, so it is valid when the first static initialiser registers.
CRuntimeClass*& ClassListHead()
{
    static CRuntimeClass* s_pFirstClass = nullptr;
    return s_pFirstClass;
}
} // namespace

CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr, nullptr};
static const AFX_CLASSINIT afxClassInit_CObject(RUNTIME_CLASS(CObject));

void AfxClassInit(CRuntimeClass* pNewClass)
{
    ASSERT(pNewClass != nullptr);
    CRuntimeClass*& pFirst = ClassListHead();
    for (CRuntimeClass* pClass = pFirst; pClass != nullptr; pClass = pClass->m_pNextClass)
    {
        if (pClass == pNewClass)
            return;
    }
    pNewClass->m_pNextClass = pFirst;
    pFirst = pNewClass;
}

CObject* CRuntimeClass::CreateObject() const
{
    if (m_pfnCreateObject == nullptr)
        return nullptr;
    try
    {
        return m_pfnCreateObject();
    }
    catch (CException* pException)
    {
        pException->Delete();
    }
    catch (const std::bad_alloc&)
    {
    }
    return nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    for (const CRuntimeClass* pClass = this; pClass != nullptr; pClass = pClass->m_pBaseClass)
    {
        if (pClass == pBaseClass)
            return TRUE;
    }
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (lpszClassName == nullptr)
        return nullptr;
    for (CRuntimeClass* pClass = ClassListHead(); pClass != nullptr; pClass = pClass->m_pNextClass)
    {
        if (std::strcmp(pClass->m_lpszClassName, lpszClassName) == 0)
            return pClass;
    }
    return nullptr;
}

void CRuntimeClass::Store(CArchive& ar) const
{
    const size_t nLength = std::strlen(m_lpszClassName);
    ASSERT(nLength <= kMaxStoredClassNameChars);
    ar << static_cast<WORD>(m_wSchema) << static_cast<WORD>(nLength);
    ar.Write(m_lpszClassName, static_cast<UINT>(nLength));
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, UINT* pwSchemaNum)
{
    WORD wSchema = 0;
    WORD wLength = 0;
    ar >> wSchema >> wLength;
    CString name;
    if (wLength > 0)
    {
        const UINT nRead = ar.Read(name.GetBuffer(wLength), wLength);
        name.ReleaseBuffer(static_cast<int>(nRead));
        if (nRead != wLength)
            AfxThrowArchiveException(CArchiveException::endOfFile, ar.GetFile() ? ar.GetFile()->GetFilePath() : "");
    }
    if (pwSchemaNum != nullptr)
        *pwSchemaNum = wSchema;
    // A name with an embedded NUL matches no class: FromName would only see its prefix.
    if (static_cast<int>(std::strlen(name)) != name.GetLength())
        return nullptr;
    return FromName(name);
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CObject);
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

void CObject::Serialize(CArchive&)
{
}

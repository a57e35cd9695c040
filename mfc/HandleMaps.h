// Private to mfc/: the per-thread maps from handles to framework objects.
#ifndef MFC_HANDLEMAPS_H
#define MFC_HANDLEMAPS_H

#include "mfc/afxwin.h"

#include <typeinfo>
#include <unordered_map>

// Hands a handle the caller has just created to its wrapper. Creating into a full wrapper is a programmer error
// (the creating members assert first); should it happen anyway, `destroy` frees the new handle rather than leak
// it, and the wrapper keeps the handle it had.
template<class TWrapper, class THandle, class TDestroy>
BOOL AfxAttachCreated(TWrapper& wrapper, THandle hCreated, TDestroy destroy)
{
    if (wrapper.Attach(hCreated))
        return TRUE;
    if (hCreated != nullptr)
        destroy(hCreated);
    return FALSE;
}

// Temporaries of one handle kind. A handle may have one temporary per wrapper type (a CWnd and a CScrollBar, a
// CGdiObject and a CFont), so lookups compare the dynamic type exactly.
template<class TObject, class THandle> class CTempMap
{
public:
    template<class T> T* Find(THandle h) const
    {
        auto range = m_objects.equal_range(h);
        for (auto it = range.first; it != range.second; ++it)
        {
            if (typeid(*it->second) == typeid(T))
                return static_cast<T*>(it->second);
        }
        return nullptr;
    }

    void Add(THandle h, TObject* pObject) { m_objects.emplace(h, pObject); }

    // Deletes every temporary after `release` made it forget its handle, so no destructor frees a handle.
    template<class TRelease> void DeleteAll(TRelease release)
    {
        std::unordered_multimap<THandle, TObject*> objects;
        objects.swap(m_objects);
        for (auto& entry : objects)
        {
            release(entry.second);
            delete entry.second;
        }
    }

private:
    std::unordered_multimap<THandle, TObject*> m_objects; // owned temporaries
};

// One thread's maps. Permanent objects belong to their creators; temporaries belong to the maps.
class CHandleMaps
{
public:
    std::unordered_map<HWND, CWnd*> m_permanentWnds; // windows attached to objects, not owned
    CTempMap<CWnd, HWND> m_tempWnds;                 // FromHandle temporaries of windows without an object
    CTempMap<CDC, HDC> m_tempDCs;                    // CDC::FromHandle temporaries
    CTempMap<CGdiObject, HGDIOBJ> m_tempGdiObjects;  // CGdiObject::FromHandle and the typed forms
};

// This thread's maps, created on first use.
CHandleMaps& AfxGetHandleMaps();

// Deletes this thread's temporaries unless a framework window procedure is running on it (a modal loop inside a
// handler must not pull temporaries from under that handler).
void AfxDeleteTempMaps();

// The temporary of type T for a GDI handle; null for null.
template<class T> T* AfxGdiObjectFromHandle(HGDIOBJ hObject)
{
    if (hObject == nullptr)
        return nullptr;
    CTempMap<CGdiObject, HGDIOBJ>& temps = AfxGetHandleMaps().m_tempGdiObjects;
    T* pObject = temps.template Find<T>(hObject);
    if (pObject == nullptr)
    {
        pObject = new T;
        pObject->m_hObject = hObject;
        temps.Add(hObject, pObject);
    }
    return pObject;
}

// The permanent object of hWnd when it is a T, else a temporary T; null for null.
template<class T> T* AfxWndFromHandle(HWND hWnd)
{
    if (hWnd == nullptr)
        return nullptr;
    CHandleMaps& maps = AfxGetHandleMaps();
    auto permanent = maps.m_permanentWnds.find(hWnd);
    if (permanent != maps.m_permanentWnds.end())
    {
        if (T* pWnd = dynamic_cast<T*>(permanent->second))
            return pWnd;
    }
    T* pWnd = maps.m_tempWnds.template Find<T>(hWnd);
    if (pWnd == nullptr)
    {
        pWnd = new T;
        pWnd->m_hWnd = hWnd;
        maps.m_tempWnds.Add(hWnd, pWnd);
    }
    return pWnd;
}

#endif

// SPDX-License-Identifier: MIT
// Message maps: each class that handles messages lists them in a table of
// entries, and a message its table does not name goes to the base class's
// table, then to the default handling. Each entry holds a small function,
// written inside the class's own map definition, that calls the class's
// handler with its exact signature: no member pointer is ever converted to
// an unrelated type.
#ifndef FRAMEWORK_MESSAGEMAP_H
#define FRAMEWORK_MESSAGEMAP_H

#include "AfxTypes.h"
#include "WinConstants.h"

#include <type_traits>

class CCmdTarget;

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // window message, e.g. WM_PAINT or WM_COMMAND
    UINT nCode;     // WM_COMMAND and WM_NOTIFY only: notification code (0 for commands)
    UINT nID;       // WM_COMMAND and WM_NOTIFY only: first id of the range
    UINT nLastID;   // WM_COMMAND and WM_NOTIFY only: last id of the range
    LRESULT (*pfn)(CCmdTarget& target, WPARAM wParam, LPARAM lParam);  // nullptr ends the table
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();  // nullptr at the root
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Owner of a message map.
class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Runs the handler this object's map (or a base class's) has for the
    // command; FALSE when none has one.
    virtual BOOL OnCmdMsg(UINT nID, int nCode);

protected:
    // The first entry, searching this class's map and then its bases', for
    // the message (and, for WM_COMMAND, the code and id); nullptr if none.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT code = 0, UINT id = 0) const;

    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

#define DECLARE_MESSAGE_MAP()                     \
protected:                                        \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                   \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }                            \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                                            \
        using ThisClass = theClass;                                                                              \
        using TheBaseClass = baseClass;                                                                          \
        static_assert(std::is_base_of_v<TheBaseClass, ThisClass>, "a message map names its class's base class"); \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {
#define END_MESSAGE_MAP()                                                                    \
    { 0, 0, 0, 0, nullptr }                                                                  \
    }                                                                                        \
    ;                                                                                        \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, messageEntries}; \
    return &messageMap;                                                                      \
    }

// Command from a menu, accelerator or control (any notification code 0).
#define ON_COMMAND(id, memberFxn)                                                                                     \
    {WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(id), [](CCmdTarget& target, WPARAM, LPARAM) -> LRESULT { \
         (static_cast<ThisClass&>(target).*static_cast<void (ThisClass::*)()>(memberFxn))();                          \
         return 0;                                                                                                    \
     }},

#define ON_CONTROL(code, id, memberFxn)                                                      \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),      \
     [](CCmdTarget& target, WPARAM, LPARAM) -> LRESULT {                                     \
         (static_cast<ThisClass&>(target).*static_cast<void (ThisClass::*)()>(memberFxn))(); \
         return 0;                                                                           \
     }},

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)

#define ON_WM_SYSCOMMAND()                                                                                            \
    {WM_SYSCOMMAND, 0, 0, 0, [](CCmdTarget& target, WPARAM wParam, LPARAM lParam) -> LRESULT {                        \
         (static_cast<ThisClass&>(target).*static_cast<void (ThisClass::*)(UINT, LPARAM)>(&ThisClass::OnSysCommand))( \
             static_cast<UINT>(wParam), lParam);                                                                      \
         return 0;                                                                                                    \
     }},

#define ON_WM_PAINT()                                                                                  \
    {WM_PAINT, 0, 0, 0, [](CCmdTarget& target, WPARAM, LPARAM) -> LRESULT {                            \
         (static_cast<ThisClass&>(target).*static_cast<void (ThisClass::*)()>(&ThisClass::OnPaint))(); \
         return 0;                                                                                     \
     }},

#define ON_WM_QUERYDRAGICON()                                                                                          \
    {WM_QUERYDRAGICON, 0, 0, 0, [](CCmdTarget& target, WPARAM, LPARAM) -> LRESULT {                                    \
         return reinterpret_cast<LRESULT>(                                                                             \
             (static_cast<ThisClass&>(target).*static_cast<HCURSOR (ThisClass::*)()>(&ThisClass::OnQueryDragIcon))()); \
     }},

// Owner drawing, timers, posted messages and the mouse. A mouse message's
// lParam holds the point in client coordinates, x in the low word.
#define ON_WM_DRAWITEM()                                                                     \
    {WM_DRAWITEM, 0, 0, 0, [](CCmdTarget& target, WPARAM wParam, LPARAM lParam) -> LRESULT { \
         (static_cast<ThisClass&>(target).*                                                  \
          static_cast<void (ThisClass::*)(int, LPDRAWITEMSTRUCT)>(&ThisClass::OnDrawItem))(  \
             static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));          \
         return TRUE;                                                                        \
     }},

#define ON_WM_TIMER()                                                                                                \
    {WM_TIMER, 0, 0, 0, [](CCmdTarget& target, WPARAM wParam, LPARAM) -> LRESULT {                                   \
         (static_cast<ThisClass&>(target).*static_cast<void (ThisClass::*)(UINT_PTR)>(&ThisClass::OnTimer))(wParam); \
         return 0;                                                                                                   \
     }},

// Any message, WM_APP + n posted from another thread among them.
#define ON_MESSAGE(message, memberFxn)                                                                             \
    {static_cast<UINT>(message), 0, 0, 0, [](CCmdTarget& target, WPARAM wParam, LPARAM lParam) -> LRESULT {        \
         return (static_cast<ThisClass&>(target).*static_cast<LRESULT (ThisClass::*)(WPARAM, LPARAM)>(memberFxn))( \
             wParam, lParam);                                                                                      \
     }},

#define FW_ON_MOUSE_MESSAGE(message, handler)                                                                     \
    {message, 0, 0, 0, [](CCmdTarget& target, WPARAM wParam, LPARAM lParam) -> LRESULT {                          \
         (static_cast<ThisClass&>(target).*static_cast<void (ThisClass::*)(UINT, CPoint)>(&ThisClass::handler))(  \
             static_cast<UINT>(wParam), CPoint(static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))),   \
                                               static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam))))); \
         return 0;                                                                                                \
     }},
#define ON_WM_LBUTTONDOWN() FW_ON_MOUSE_MESSAGE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP()   FW_ON_MOUSE_MESSAGE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_MOUSEMOVE()   FW_ON_MOUSE_MESSAGE(WM_MOUSEMOVE, OnMouseMove)

#endif

// Names that libEMF's headers declare with 32-bit message parameters. windows.h includes this
// file before libEMF's headers, which moves those declarations to LIBEMF_ names, and again
// with OSTREL_UNDO_WINUSER_RENAMES afterwards; winuser_layer.h then declares the real ones.
// No include guard: it is meant to be read twice.
#ifndef OSTREL_UNDO_WINUSER_RENAMES
#define WNDPROC LIBEMF_WNDPROC
// The macros replace whole tokens, so libEMF prototypes that mention DLGPROC follow the typedef to
// its LIBEMF_ name and still agree with each other.
#define DLGPROC LIBEMF_DLGPROC
#define HOOKPROC LIBEMF_HOOKPROC
#define WNDENUMPROC LIBEMF_WNDENUMPROC
// Renaming MSG does not touch PMSG or LPMSG, which are separate tokens. Each alias needs its own
// line, or it would clash with the typedef of the same name in winuser_layer.h.
#define MSG LIBEMF_MSG
#define PMSG LIBEMF_PMSG
#define LPMSG LIBEMF_LPMSG
// The class structures have to move along with WNDPROC because they hold a member of that type.
// winuser_layer.h defines them again around its own pointer-sized procedure type.
#define WNDCLASSA LIBEMF_WNDCLASSA
#define PWNDCLASSA LIBEMF_PWNDCLASSA
#define LPWNDCLASSA LIBEMF_LPWNDCLASSA
#define WNDCLASS LIBEMF_WNDCLASS
#define PWNDCLASS LIBEMF_PWNDCLASS
#define LPWNDCLASS LIBEMF_LPWNDCLASS
#define WNDCLASSEXA LIBEMF_WNDCLASSEXA
#define PWNDCLASSEXA LIBEMF_PWNDCLASSEXA
#define LPWNDCLASSEXA LIBEMF_LPWNDCLASSEXA
#define WNDCLASSEX LIBEMF_WNDCLASSEX
#define PWNDCLASSEX LIBEMF_PWNDCLASSEX
#define LPWNDCLASSEX LIBEMF_LPWNDCLASSEX
// From here on the names are functions. C linkage allows no overloads, so a second declaration of
// SendMessageA with other parameter types would not compile beside the first.
#define SendMessageA LIBEMF_SendMessageA
#define PostMessageA LIBEMF_PostMessageA
#define SendNotifyMessageA LIBEMF_SendNotifyMessageA
#define PostThreadMessageA LIBEMF_PostThreadMessageA
#define DefWindowProcA LIBEMF_DefWindowProcA
#define CallWindowProcA LIBEMF_CallWindowProcA
#define SendDlgItemMessageA LIBEMF_SendDlgItemMessageA
#define DefDlgProcA LIBEMF_DefDlgProcA
#define CreateDialogParamA LIBEMF_CreateDialogParamA
#define DialogBoxParamA LIBEMF_DialogBoxParamA
// winuser_layer.h declares no counterpart for this name or the next, so the undo pass does not
// bring them back under their plain names there.
#define DialogBoxIndirectParamA LIBEMF_DialogBoxIndirectParamA
#define CreateDialogIndirectParamA LIBEMF_CreateDialogIndirectParamA
#define DispatchMessageA LIBEMF_DispatchMessageA
#define GetMessageA LIBEMF_GetMessageA
#define PeekMessageA LIBEMF_PeekMessageA
#define TranslateMessage LIBEMF_TranslateMessage
#define IsDialogMessageA LIBEMF_IsDialogMessageA
#define RegisterClassA LIBEMF_RegisterClassA
#define RegisterClassExA LIBEMF_RegisterClassExA
#define GetClassInfoA LIBEMF_GetClassInfoA
#define GetClassInfoExA LIBEMF_GetClassInfoExA
#define EnumChildWindows LIBEMF_EnumChildWindows
#define EnumWindows LIBEMF_EnumWindows
#define EnumThreadWindows LIBEMF_EnumThreadWindows
#define SetWindowsHookExA LIBEMF_SetWindowsHookExA
#define SetWindowsHookA LIBEMF_SetWindowsHookA
#define CallNextHookEx LIBEMF_CallNextHookEx
#define UnhookWindowsHook LIBEMF_UnhookWindowsHook
#define CallMsgFilterA LIBEMF_CallMsgFilterA
// This one is renamed without the A. Its #undef must run before winuser_layer.h, whose #ifndef
// would otherwise find the name taken and leave callers on the LIBEMF_ function instead of
// TranslateAcceleratorA.
#define TranslateAccelerator LIBEMF_TranslateAccelerator
#define TIMERPROC LIBEMF_TIMERPROC
#define SetTimer LIBEMF_SetTimer
#define SetSystemTimer LIBEMF_SetSystemTimer
#define UpdateWindow LIBEMF_UpdateWindow
#define ValidateRect LIBEMF_ValidateRect
// A name added to this list needs its #undef in the branch below, or the macro stays active and
// renames the layer's own declaration too.
#define GetAsyncKeyState LIBEMF_GetAsyncKeyState
#else
#undef WNDPROC
#undef DLGPROC
#undef HOOKPROC
#undef WNDENUMPROC
#undef MSG
#undef PMSG
#undef LPMSG
#undef WNDCLASSA
#undef PWNDCLASSA
#undef LPWNDCLASSA
#undef WNDCLASS
#undef PWNDCLASS
#undef LPWNDCLASS
#undef WNDCLASSEXA
#undef PWNDCLASSEXA
#undef LPWNDCLASSEXA
#undef WNDCLASSEX
#undef PWNDCLASSEX
#undef LPWNDCLASSEX
#undef SendMessageA
#undef PostMessageA
#undef SendNotifyMessageA
#undef PostThreadMessageA
#undef DefWindowProcA
#undef CallWindowProcA
#undef SendDlgItemMessageA
#undef DefDlgProcA
#undef CreateDialogParamA
#undef DialogBoxParamA
#undef DialogBoxIndirectParamA
#undef CreateDialogIndirectParamA
#undef DispatchMessageA
#undef GetMessageA
#undef PeekMessageA
#undef TranslateMessage
#undef IsDialogMessageA
#undef RegisterClassA
#undef RegisterClassExA
#undef GetClassInfoA
#undef GetClassInfoExA
#undef EnumChildWindows
#undef EnumWindows
#undef EnumThreadWindows
#undef SetWindowsHookExA
#undef SetWindowsHookA
#undef CallNextHookEx
#undef UnhookWindowsHook
#undef CallMsgFilterA
#undef TranslateAccelerator
#undef TIMERPROC
#undef SetTimer
#undef SetSystemTimer
#undef UpdateWindow
#undef ValidateRect
#undef GetAsyncKeyState
#undef OSTREL_UNDO_WINUSER_RENAMES
#endif

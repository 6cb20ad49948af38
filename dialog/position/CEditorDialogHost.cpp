#include "CEditorDialogHost.h"

namespace {
// Constant-initialised, so that an editor registering itself while the library loads finds it.
constinit EditorDialogFactory g_factory = nullptr;
}  // namespace

void SetEditorDialogFactory(EditorDialogFactory factory) { g_factory = factory; }

EditorDialogFactory GetEditorDialogFactory() { return g_factory; }

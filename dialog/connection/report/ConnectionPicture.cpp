/*
 * Keeps the one installed drawer, null at first; each install replaces the last.
 */
#include "ConnectionPicture.h"

namespace {

ConnectionDrawer g_pDrawer = nullptr;

}  // namespace

void SetConnectionDrawer(ConnectionDrawer pDrawer) { g_pDrawer = pDrawer; }

ConnectionDrawer GetConnectionDrawer() { return g_pDrawer; }

// The usual framework headers in one include.
#pragma once

#include <windows.h>

#include "afx.h"
#include "afxcoll.h"
#include "afxtempl.h"
#include "afxwin.h"
#include "afxcmn.h"

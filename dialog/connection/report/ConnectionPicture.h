// ConnectionPicture: the values that pick one drawing of a connection for its report, and the
// drawer the connection drawings install to draw it into the report's graph.
#pragma once

#include <trelm.h>

class CPlavox2D;

struct SConnectionPicture
{
  TRELM_HANDLE hInput, hData, hResult;
  int nLoadCase;   // negated: the load case of a check picture
  int nFlag1, nFlag2, nFlag3;
  int nDetail;     // -2 the geometry picture, 0 a check picture
  int nExtra;      // the decisive-case flag of a check picture
};

// The third flag of a roof-details picture that draws the calculated design without the result
// charts: the report's geometry and load pictures of a designed detail (1 draws the results, 0
// the input alone, whose values still to be designed read "?").
constexpr int kPictureDesign = 2;

using ConnectionDrawer = void (*)(CPlavox2D& graph, const SConnectionPicture& picture);

// Installs the drawer (null: none; the report then inserts no connection pictures).
void SetConnectionDrawer(ConnectionDrawer pDrawer);
ConnectionDrawer GetConnectionDrawer();

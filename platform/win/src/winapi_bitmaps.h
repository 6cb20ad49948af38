// Bitmaps and spliced metafile records of the win layer, shared by its drawing and metafile files.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace winlayer
{
// Size and pixels (0x00RRGGBB, top row first; empty when made without data) of a bitmap this
// layer made; false for any other handle.
bool BitmapPixels(HBITMAP bitmap, int* width, int* height, std::vector<std::uint32_t>* pixels);
// The bitmap selected into a device context of this layer, or 0.
HBITMAP SelectedBitmap(HDC dc);

// Records libEMF cannot write: a marker record goes into the metafile now and is replaced by the
// given record when the metafile is closed. bounds (device units) widen the header's bounds.
bool InsertMetafileRecord(HDC dc, std::vector<BYTE> record, const RECT* bounds);
// Widens the header's bounds of a metafile by a rectangle (device units) where libEMF takes in
// too little (a text's glyphs reach beyond its reference point): a comment record carries it.
bool WidenMetafileBounds(HDC dc, const RECT& bounds);
// At closing: the markers of dc in the metafile's bytes replaced by their records, the header's
// size, record count and bounds brought up to date; with frameFromBounds (a metafile created
// without a frame) the picture frame follows the widened bounds. False when nothing was changed.
bool SpliceMetafileRecords(HDC dc, std::vector<BYTE>& bytes, bool frameFromBounds);
// A metafile context dropped without closing: its pending records go.
void ForgetMetafileRecords(HDC dc);
}

// sketch_menu: the context-menu commands of the sketches: the entry each belongs to, the option
// it switches (2D and 3D key) and its text, and the handling of a command on an options record.
// The menus themselves are built by the position framework (CBaseData::AddSketchMenu2D …).
#pragma once

#include <afx.h>

#include <span>

// The sketch and output options of a position that the sketch context menus switch, reached by
// their document keys ("bemassung2d", "lasten3d", "skizzeresult_geom" …). The record of a module
// (the roof's DACH_GrafikType) implements it.
class CSketchOptions
{
public:
  // The 0/1 switch stored under the key, null when the record has none.
  virtual int* GetSketchSwitch(LPCTSTR pszKey) = 0;
  // The text scale "schriftgrad2d" or "schriftgrad3d" (factor, 1 = normal size).
  virtual double* GetSketchTextScale(bool b3D) = 0;

protected:
  ~CSketchOptions() = default;
};

// The entries a sketch asks of a sketch menu, one bit each, in the order of the menu.
enum SketchMenuEntry : unsigned
{
  SKETCH_MENU_DIMENSIONS = 1u << 0,
  SKETCH_MENU_FONT_SIZE = 1u << 1,
  SKETCH_MENU_SOCKET_HOLE = 1u << 2,
  SKETCH_MENU_GROUNDWATER = 1u << 3,
  SKETCH_MENU_LAYERS = 1u << 4,
  SKETCH_MENU_LOADS = 1u << 5,
  SKETCH_MENU_HORIZONTAL_LOADS = 1u << 6,
  SKETCH_MENU_VERTICAL_LOADS = 1u << 7,
  SKETCH_MENU_ADDITIONAL_LOADS = 1u << 8,
  SKETCH_MENU_SUPPORTS = 1u << 9,
  SKETCH_MENU_SKETCH_TO_REPORT = 1u << 10,
  SKETCH_MENU_SOIL = 1u << 11,
  SKETCH_MENU_REINFORCEMENT = 1u << 12,
  SKETCH_MENU_FOUNDATION_TRANSPARENT = 1u << 13,
};

// Commands of the menus besides the switches.
inline constexpr int SKETCH_CMD_SAVE_PERSPECTIVE = 10;
inline constexpr int SKETCH_CMD_RESTORE_PERSPECTIVE = 20;
inline constexpr int SKETCH_CMD_FONT_LARGER = 40;
inline constexpr int SKETCH_CMD_FONT_RESET = 50;
inline constexpr int SKETCH_CMD_FONT_SMALLER = 60;
inline constexpr int SKETCH_CMD_SEPARATOR = 2048;
inline constexpr int SKETCH_CMD_FIRST_RESULT_GRAPHIC = 1030;
inline constexpr LPCTSTR SKETCH_MENU_SEPARATOR_TEXT = "-------";

// A checkable entry: the bit that asks for it, its command, the switch it shows and flips in the
// 2D and the 3D sketch, and its German text.
struct SketchMenuSwitch
{
  unsigned nEntry;
  int nCommand;
  LPCTSTR pszKey2D;
  LPCTSTR pszKey3D;
  LPCTSTR pszText;
};

// A result graphic to take into the result document: its command and switch (2D only).
struct SketchResultGraphic
{
  int nCommand;
  LPCTSTR pszKey;
  LPCTSTR pszText;
};

// The checkable entries in menu order: dimensioning first, then the twelve after the font size.
std::span<const SketchMenuSwitch> SketchMenuSwitches();
// The nineteen result graphics, commands 1030 to 1048 in order.
std::span<const SketchResultGraphic> SketchResultGraphics();

// The 2D sketch's context-menu command: switches the 2D or result option the command stands for,
// or changes the 2D text scale; true when the command was one of these (the caller redraws).
bool ToggleSketchOption(int nCommand, CSketchOptions* pOptions);
// The same for the 3D sketch's switches and text scale (the perspective commands excepted).
bool ToggleSketchOption3D(int nCommand, CSketchOptions* pOptions);

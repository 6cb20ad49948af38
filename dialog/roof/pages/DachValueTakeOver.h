// The value take-over into one cell of a roof grid: a value another position exports is chosen,
// entered in the position's variable definitions and put into the cell as the formula that names it.
#pragma once

class CDachData;
class COstrelGridCtrlDach;

// The command of the grids' context-menu entry "Lastübernahme".
constexpr unsigned kDachTakeOverCommand = 6;

// Runs the single-value import dialog; on OK the grid is stored, the value entered in the grid's
// roof data (and in pMainData as well when the grid edits a working copy of it, whose variable
// page is then refilled), and a formula cell gets the value's variable name. False on Cancel.
bool DachTakeOverValue(COstrelGridCtrlDach& grid, int nRow, int nCol, CDachData* pMainData);

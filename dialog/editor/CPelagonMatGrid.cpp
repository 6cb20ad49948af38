#include "CPelagonMatGrid.h"

#include "editor_dialog_texts.h"
#include "formula_text.h"

void CPelagonMatGrid::BuildGrid() {}
void CPelagonMatGrid::ShowRow(int nRow) { (void)nRow; }
void CPelagonMatGrid::Exchange(int bSave) { (void)bSave; }

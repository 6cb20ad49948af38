// CDachLastSchnee_WINDKAT_DIN and CDachLastSchnee_WINDKAT_EC: the information dialogs
// "Geländekategorien" of the snow and wind page, the terrain categories of the German rules and of
// the Eurocode; they show texts and change nothing.
#pragma once

#include <afxwin.h>

class CDachLastSchnee_WINDKAT_DIN : public CDialog
{
public:
  enum { IDD = 7028 };
  explicit CDachLastSchnee_WINDKAT_DIN(CWnd* pParent = NULL);
  ~CDachLastSchnee_WINDKAT_DIN() override;

protected:
  BOOL OnInitDialog() override;
};

class CDachLastSchnee_WINDKAT_EC : public CDialog
{
public:
  enum { IDD = 7060 };
  explicit CDachLastSchnee_WINDKAT_EC(CWnd* pParent = NULL);
  ~CDachLastSchnee_WINDKAT_EC() override;

protected:
  BOOL OnInitDialog() override;
};

// The control of a category's description beside its title control.
inline int DachTerrainDescriptionId(int nTitleId) { return nTitleId + 20; }

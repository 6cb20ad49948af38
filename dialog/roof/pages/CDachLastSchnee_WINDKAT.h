// CDachLastSchnee_WINDKAT_DIN and CDachLastSchnee_WINDKAT_EC: the information dialogs
// "Geländekategorien" of the snow and wind page, the terrain categories of the German rules and of
// the Eurocode; they show texts and change nothing.
#pragma once

#include <afxwin.h>

// What both have: translated with the page's context when they open.
class CDachLastSchnee_WINDKAT : public CDialog
{
public:
  ~CDachLastSchnee_WINDKAT() override;

protected:
  CDachLastSchnee_WINDKAT(UINT nIDTemplate, CWnd* pParent);
  BOOL OnInitDialog() override;
};

class CDachLastSchnee_WINDKAT_DIN : public CDachLastSchnee_WINDKAT
{
public:
  enum { IDD = 7028 };
  explicit CDachLastSchnee_WINDKAT_DIN(CWnd* pParent = NULL);
};

class CDachLastSchnee_WINDKAT_EC : public CDachLastSchnee_WINDKAT
{
public:
  enum { IDD = 7060 };
  explicit CDachLastSchnee_WINDKAT_EC(CWnd* pParent = NULL);
};

// The control of a category's description beside its title control.
inline int DachTerrainDescriptionId(int nTitleId) { return nTitleId + 20; }

// IEditorDialog: what the variable-definition tab needs of the document editor's dialog, which
// lives in a higher folder and registers its factory here when the library loads.
#pragma once

#include <afxwin.h>

#include <memory>

class CPelagonSubData;

class IEditorDialog
{
public:
  virtual ~IEditorDialog() = default;
  // Creates the dialog as a child of the tab; FALSE when it cannot be created.
  virtual BOOL CreateChild(CWnd* pParent) = 0;
  // 1: the page into the editor data; 0: the editor data's page into the dialog. Returns 1.
  virtual int ExchangeDocument(int bSave) = 0;
  virtual void SetEditorData(CPelagonSubData* pData) = 0;
  // The host's messages (keys, mouse); TRUE when the dialog took the message.
  virtual BOOL PreTranslateMessage(MSG* pMsg) = 0;
  virtual CWnd* GetDialogWindow() = 0;
};

using EditorDialogFactory = std::unique_ptr<IEditorDialog> (*)(CWnd* pParent);

// The factory the tab creates the editor dialog with; null until the editor registered one.
void SetEditorDialogFactory(EditorDialogFactory factory);
EditorDialogFactory GetEditorDialogFactory();

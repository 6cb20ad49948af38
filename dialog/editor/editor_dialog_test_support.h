// What the tests of the editor's sub-dialogs share: a host window with the editor control, and
// answerers for the modal dialogs and file dialogs.
#pragma once

#include "CPelagonRichEditCtrl.h"
#include "CPelagonSubData.h"
#include "editor_test_support.h"

#include <afxdlgs.h>
#include <winapi_layer.h>

#include <functional>
#include <string>
#include <vector>

namespace editor_dialog_test {

using namespace editor_test;

// Answers every modal dialog of type D with the work given; other dialogs are cancelled.
template <class D>
class Answer
{
public:
  explicit Answer(std::function<INT_PTR(D&)> work)
    : m_old(AfxSetDialogAnswerer([this](CDialog& d) -> INT_PTR {
        ++calls;
        if (D* p = dynamic_cast<D*>(&d))
          return m_work(*p);
        return IDCANCEL;
      })),
      m_work(std::move(work))
  {
  }
  ~Answer() { AfxSetDialogAnswerer(std::move(m_old)); }
  Answer(const Answer&) = delete;
  Answer& operator=(const Answer&) = delete;
  int calls = 0;

private:
  AfxDialogAnswerer m_old;
  std::function<INT_PTR(D&)> m_work;
};

// A file dialog that chooses the path (an empty path cancels).
inline std::function<INT_PTR(CFileDialog&)> Choose(const std::string& path)
{
  return [path](CFileDialog& f) -> INT_PTR {
    if (path.empty())
      return IDCANCEL;
    return f.ChooseFile(path.c_str()) ? IDOK : IDCANCEL;
  };
}

// Clicks a button of a dialog as the user would.
inline void Click(CWnd& dlg, int id)
{
  dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), static_cast<LPARAM>(::GetDlgItem(dlg.m_hWnd, id)));
}

// The editor control in a window of its own, with a page put in and read out.
class EditorDialogTest : public EditorTest
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(m_host.CreateEx(0, AfxRegisterWndClass(0), "Editor", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 800, 600),
                                nullptr, 0));
    ASSERT_TRUE(m_ctrl.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 700, 500), &m_host, 4677));
  }
  void TearDown() override
  {
    m_ctrl.DestroyWindow();
    m_host.DestroyWindow();
  }
  void Load(const std::string& rtf)
  {
    RtfBufferList list;
    SetPageText(list, rtf);
    m_ctrl.StreamIn(list, FALSE);
  }
  std::string Out(BOOL bSelection = FALSE)
  {
    RtfBufferList list;
    m_ctrl.StreamOut(list, bSelection);
    return list.GetSize() == 1 ? PageText(list) : std::string();
  }
  std::string Text()
  {
    CString s;
    m_ctrl.GetWindowText(s);
    return s.str();
  }

  CWnd m_host;
  CPelagonRichEditCtrl m_ctrl;
};

// The suite of the editor's sub-dialogs.
using EditorDialog = EditorDialogTest;

}  // namespace editor_dialog_test

// The Text Object Model subset of the rich edit control: the document, its ranges and the
// selection, with the font and paragraph of a range.
#pragma once

#include <ole2.h>

#define tomFalse 0
#define tomTrue (-1)
#define tomUndefined (-9999999)
#define tomCharacter 1
#define tomWord 2
#define tomParagraph 4
#define tomStory 6
#define tomForward 0x3fffffff
#define tomBackward (-0x3fffffff)
#define tomMatchWord 2
#define tomMatchCase 4

extern const IID IID_ITextDocument;
extern const IID IID_ITextRange;
extern const IID IID_ITextSelection;

struct ITextFont : IUnknown
{
  virtual HRESULT GetBold(long* pValue) = 0;
  virtual HRESULT SetBold(long value) = 0; // tomTrue, tomFalse

protected:
  ~ITextFont() = default;
};

struct ITextPara : IUnknown
{
  virtual HRESULT GetStyle(long* pValue) = 0; // -1 standard, -2 … -10 headings 1 to 9
  virtual HRESULT SetStyle(long value) = 0;

protected:
  ~ITextPara() = default;
};

struct ITextRange : IUnknown
{
  virtual HRESULT GetText(BSTR* pbstr) = 0;
  virtual HRESULT GetStart(long* pcpFirst) = 0;
  virtual HRESULT SetStart(long cpFirst) = 0;
  virtual HRESULT GetEnd(long* pcpLim) = 0;
  virtual HRESULT SetEnd(long cpLim) = 0;
  virtual HRESULT GetFont(ITextFont** ppFont) = 0;
  virtual HRESULT GetPara(ITextPara** ppPara) = 0;
  virtual HRESULT SetRange(long cpAnchor, long cpActive) = 0;
  // Widens the range to whole units (tomParagraph, tomStory); *pDelta the characters added.
  virtual HRESULT Expand(long unit, long* pDelta) = 0;
  // Searches forwards (count > 0) from the range, or backwards (count < 0), with tomMatchCase and
  // tomMatchWord; a match becomes the range and *pLength its length (0 and S_FALSE when none).
  virtual HRESULT FindText(BSTR text, long count, long flags, long* pLength) = 0;
  virtual HRESULT Select() = 0;

protected:
  ~ITextRange() = default;
};

struct ITextSelection : ITextRange
{
protected:
  ~ITextSelection() = default;
};

struct ITextDocument : IUnknown
{
  virtual HRESULT GetSelection(ITextSelection** ppSel) = 0;
  virtual HRESULT Range(long cpActive, long cpAnchor, ITextRange** ppRange) = 0;

protected:
  ~ITextDocument() = default;
};

// Cell addresses and cell ranges of the grid kit: row and column from 0 over the whole grid,
// fixed rows and columns included; -1 for no cell.
#pragma once

class CCellID {
 public:
  // Being explicit, it keeps a lone int from turning silently into a cell with column -1.
  explicit CCellID(int nRow = -1, int nCol = -1) : row(nRow), col(nCol) {}

  int IsValid() const { return row >= 0 && col >= 0; }
  int operator==(const CCellID& rhs) const { return row == rhs.row && col == rhs.col; }
  int operator!=(const CCellID& rhs) const { return !(*this == rhs); }

  int row;
  int col;
};

// A rectangle of cells whose four bounds are all inclusive. Bounds are stored as given, neither
// sorted nor clipped to a grid, so a minimum above its maximum stays and makes the range invalid.
class CCellRange {
 public:
  CCellRange(int nMinRow = -1, int nMinCol = -1, int nMaxRow = -1, int nMaxCol = -1) { Set(nMinRow, nMinCol, nMaxRow, nMaxCol); }

  void Set(int nMinRow = -1, int nMinCol = -1, int nMaxRow = -1, int nMaxCol = -1) {
    m_nMinRow = nMinRow;
    m_nMinCol = nMinCol;
    m_nMaxRow = nMaxRow;
    m_nMaxCol = nMaxCol;
  }
  int IsValid() const { return m_nMinRow >= 0 && m_nMinCol >= 0 && m_nMaxRow >= m_nMinRow && m_nMaxCol >= m_nMinCol; }
  // Compares with the bounds alone and does not ask IsValid first.
  int InRange(int row, int col) const { return row >= m_nMinRow && row <= m_nMaxRow && col >= m_nMinCol && col <= m_nMaxCol; }
  int InRange(const CCellID& cell) const { return InRange(cell.row, cell.col); }
  // The + 1 counts both end rows and columns: rows 1 to 3 and columns 0 to 1 give 3 * 2 = 6. An
  // invalid range counts 0.
  int Count() const { return IsValid() ? (m_nMaxRow - m_nMinRow + 1) * (m_nMaxCol - m_nMinCol + 1) : 0; }
  CCellID GetTopLeft() const { return CCellID(m_nMinRow, m_nMinCol); }
  int GetMinRow() const { return m_nMinRow; }
  int GetMinCol() const { return m_nMinCol; }
  int GetMaxRow() const { return m_nMaxRow; }
  int GetMaxCol() const { return m_nMaxCol; }
  void SetMinRow(int n) { m_nMinRow = n; }
  void SetMinCol(int n) { m_nMinCol = n; }
  void SetMaxRow(int n) { m_nMaxRow = n; }
  void SetMaxCol(int n) { m_nMaxCol = n; }
  // Unlike Count, the spans do not check validity: the default range of -1 bounds gives -1 - (-1)
  // + 1 = 1.
  int GetRowSpan() const { return m_nMaxRow - m_nMinRow + 1; }
  int GetColSpan() const { return m_nMaxCol - m_nMinCol + 1; }
  int operator==(const CCellRange& rhs) const {
    return m_nMinRow == rhs.m_nMinRow && m_nMinCol == rhs.m_nMinCol && m_nMaxRow == rhs.m_nMaxRow && m_nMaxCol == rhs.m_nMaxCol;
  }
  int operator!=(const CCellRange& rhs) const { return !(*this == rhs); }

 protected:
  int m_nMinRow, m_nMinCol, m_nMaxRow, m_nMaxCol;
};

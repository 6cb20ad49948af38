// The equation system of a running analysis: band matrix, load columns, equation profile,
// load-case map and the member store, shared by the assembly steps, the solver and the drivers.
#include "drovik_analysis.h"

#include <algorithm>
#include <cstring>

namespace {

// Keeps the one equation system of the process: drovik_work_open sizes and zeroes it from the
// control record and the model's channels, drovik_w hands it out by reference, and
// drovik_work_close empties it. Opening has to come before assembly and solution, since it fixes
// the unknowns, band width and load columns on which the arrays depend. The matrix pools store
// equal matrices once and return a number for them, with number 0 reserved for the zero matrix.
drovik_work g_work;

} // namespace

// Works on the bit patterns, in step with the memcmp in keep(), so 0.0 and -0.0 count as different
// values.
size_t drovik_matrix_pool::hash(const double* m) const
{
  uint64_t h = 0x9e3779b97f4a7c15u;
  for (size_t i = 0; i < size_; ++i) {
    uint64_t bits;
    std::memcpy(&bits, &m[i], sizeof bits);
    h = (h ^ bits) * 0xff51afd7ed558ccdu;
    h ^= h >> 32;
  }
  return static_cast<size_t>(h);
}

int32_t drovik_matrix_pool::keep(const double* m)
{
  if (values_.empty())
    reset();
  const size_t h = hash(m);
  const auto [first, last] = by_hash_.equal_range(h);
  // Different matrices can share a hash, so only a full comparison lets an existing number be
  // reused.
  for (auto it = first; it != last; ++it)
    if (std::memcmp(at(it->second), m, size_ * sizeof(double)) == 0)
      return it->second;
  const auto number = static_cast<int32_t>(values_.size() / size_);
  values_.insert(values_.end(), m, m + size_);
  by_hash_.emplace(h, number);
  return number;
}

void drovik_matrix_pool::reset()
{
  values_.assign(size_, 0.0);
  by_hash_.clear();
  by_hash_.emplace(hash(values_.data()), 0);
}

// The reference stays valid across open and close, but pointers into its arrays do not, as both
// replace the contents.
drovik_work& drovik_w()
{
  return g_work;
}

int drovik_work_open(int mode, int ncols)
{
  g_work = drovik_work{};
  drovik_work& w = g_work;
  const drovik_ctrl& ctl = drovik_ctl();
  w.mode = mode;
  w.systype = ctl.systype;
  w.ndof = ctl.ndof;
  std::copy(ctl.dof, ctl.dof + 6, w.dof);
  int q[6];
  if (w.ndof < 1 || w.ndof > 6 || drovik_active_dofs(w.dof, q) != w.ndof || ncols < 0)
    return drovik_fault(DROVIK_FAULT_ACCESS);

  w.nnodes = dbm_count(DROVIK_CH_KNOT);
  w.nmembers = dbm_count(DROVIK_CH_STAB);
  w.ncouplings = dbm_count(DROVIK_CH_KOPP);
  w.ncols = ncols;
  // Multiplied in 64 bits so that a model too large for int is reported instead of wrapping.
  const int64_t neq = static_cast<int64_t>(w.nnodes) * w.ndof;
  if (neq > INT32_MAX)
    return drovik_fault(DROVIK_FAULT_INT_OVERFLOW);
  w.neq = static_cast<int>(neq);
  // Band entries beyond the last equation are never used.
  w.width = std::min<int>(ctl.band, w.neq);
  if (w.neq > 0 && w.width < 1)
    return drovik_fault(DROVIK_FAULT_ACCESS);

  w.eqtab.assign(static_cast<size_t>(w.neq) * 3, 0);
  for (int i = 1; i <= w.nnodes; ++i) {
    drovik_knot node;
    if (!dbm_sget(DROVIK_CH_KNOT, i, &node) || node.back < 0 || node.fwd < 0 ||
        node.back >= w.nnodes || node.fwd >= w.nnodes)
      return drovik_fault(DROVIK_FAULT_ACCESS);
    // With ndof 3, node 5, back 1, fwd 2 and k 2, equation e = 14 reaches h = 4 equations back and
    // ends at last = 21, so len = 8 counts 14 to 21.
    for (int k = 1; k <= w.ndof; ++k) {
      const int64_t e = static_cast<int64_t>(w.ndof) * (i - 1) + k; // from 1
      const int64_t h = static_cast<int64_t>(w.ndof) * node.back + k - 1;
      const int64_t last = static_cast<int64_t>(w.ndof) * (i + node.fwd);
      const int64_t len = static_cast<int64_t>(w.ndof) * (node.fwd + 1) - k + 1;
      // Rejects a profile that starts before equation 1, runs past the last one or leaves the
      // band.
      if (h > e - 1 || h >= w.width || last > w.neq || len < 1 || len > w.width)
        return drovik_fault(DROVIK_FAULT_ACCESS);
      int32_t* t = &w.eqtab[static_cast<size_t>(e - 1) * 3];
      t[0] = static_cast<int32_t>(h);
      t[1] = static_cast<int32_t>(last);
      t[2] = static_cast<int32_t>(len);
    }
  }

  w.band.assign(static_cast<size_t>(w.neq) * static_cast<size_t>(w.width), 0.0);
  w.loads.assign(static_cast<size_t>(w.neq) * static_cast<size_t>(ncols), 0.0);
  w.lcmap.assign(1002, 0);
  if (mode == 1) {
    const int nlc = dbm_count(DROVIK_CH_STLB);
    for (int p = 1; p <= nlc; ++p) {
      drovik_stlb lc;
      if (!dbm_sget(DROVIK_CH_STLB, p, &lc))
        return drovik_fault(DROVIK_FAULT_ACCESS);
      // Entry 0 means no load column; if a number occurs twice, the later record wins.
      if (lc.nr >= 1 && lc.nr <= 1001 && p <= ncols)
        w.lcmap[static_cast<size_t>(lc.nr)] = p;
    }
  }
  const size_t nm = static_cast<size_t>(w.nmembers);
  // The pools are reset first so that the zeros assigned to rot and stiff refer to the zero
  // matrix.
  w.rot_pool.reset();
  w.stiff_pool.reset();
  w.rot.assign(nm, 0);
  w.stiff.assign(nm, 0);
  w.fef.assign(nm * 12 * static_cast<size_t>(ncols), 0.0);
  w.kstiff.assign(static_cast<size_t>(w.ncouplings) * 144, 0.0);
  w.W.assign(static_cast<size_t>(24 + ncols) * 12, 0.0);
  if (mode == 2) {
    w.n_cur.assign(nm, 0.0);
    w.n_prev.assign(nm, 0.0);
    w.k_fac.assign(nm, 1.0);
    w.n_cr.assign(nm, 0.0);
    w.n_used.assign(nm, 0.0);
  }
  w.dof_state.assign(static_cast<size_t>(w.neq), 1);
  w.kopp_state.assign(static_cast<size_t>(w.ndof) * std::max(1, w.ncouplings), 1);
  return 1;
}

void drovik_work_close()
{
  g_work = drovik_work{};
}

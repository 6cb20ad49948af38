// Band-width optimisation: numbers the nodes by a breadth-first ordering from a start node,
// then by a reverse breadth-first ordering from the last node reached, and writes equation
// indices, profile and band width. It is also the connectivity test of the model: nodes that the
// search cannot reach keep the equation index -1 and the band width stays 0.
#include "drovik_analysis.h"

#include <algorithm>
#include <vector>

namespace {

void progress(int step)
{
  drovik_status(21, step, 10, nullptr);
}

void store_control(int band)
{
  drovik_ctrl& ctl = drovik_ctl_rw();
  ctl.band = band;
  if (!drovik_command_running())
    dbm_put(DROVIK_CH_DROVIK, 1, &ctl);
}

// Adjacency from the two nodes of every member, then of every coupling; a pair enters once.
void add_pairs(int ic, const std::vector<int>& map, std::vector<std::vector<int>>& adj)
{
  const int count = dbm_count(ic);
  for (int i = 1; i <= count; ++i) {
    int a = 0, b = 0;
    if (ic == DROVIK_CH_STAB) {
      drovik_stab s;
      if (!dbm_sget(ic, i, &s))
        continue;
      a = s.a;
      b = s.b;
    } else {
      drovik_kopp c;
      if (!dbm_sget(ic, i, &c))
        continue;
      a = c.a;
      b = c.b;
    }
    if (a < 1 || b < 1 || a >= static_cast<int>(map.size()) || b >= static_cast<int>(map.size()))
      continue;
    const int u = map[static_cast<size_t>(a)], v = map[static_cast<size_t>(b)];
    if (u == 0 || v == 0 || u == v)
      continue;
    std::vector<int>& lu = adj[static_cast<size_t>(u)];
    if (std::find(lu.begin(), lu.end(), v) != lu.end())
      continue;
    lu.push_back(v);
    adj[static_cast<size_t>(v)].push_back(u);
  }
}

} // namespace

void drovik_optimize_band(int offset)
{
  drovik_status(11, 0, 0, "Bandbreite optimieren");
  store_control(0);
  progress(1);
  const int ndof = drovik_ctl().ndof;
  const int n = dbm_count(DROVIK_CH_KNOT);
  if (n <= 0)
    return;

  // Nodes in sort order with their working indices.
  std::vector<drovik_knot> nodes(static_cast<size_t>(n) + 1);
  std::vector<int> slot(static_cast<size_t>(n) + 1, 0);
  std::vector<int> map(static_cast<size_t>(dbm_capacity(DROVIK_CH_KNOT)) + 1, 0);
  std::vector<int> work_of(static_cast<size_t>(n) + 1, 0); // sort position → working index
  std::vector<int> pos_of(static_cast<size_t>(n) + 1, 0);  // working index → sort position
  const int shift = ((offset % n) + n) % n;
  for (int i = 1; i <= n; ++i) {
    drovik_knot& k = nodes[static_cast<size_t>(i)];
    slot[static_cast<size_t>(i)] = dbm_sget(DROVIK_CH_KNOT, i, &k);
    if (!slot[static_cast<size_t>(i)] || k.nr < 1 || k.nr >= static_cast<int>(map.size())) {
      drovik_fault(DROVIK_FAULT_ACCESS);
      return;
    }
    const int wi = (shift + i - 1) % n + 1;
    work_of[static_cast<size_t>(i)] = wi;
    pos_of[static_cast<size_t>(wi)] = i;
    map[static_cast<size_t>(k.nr)] = wi;
    k.eq = -1;
  }
  progress(2);

  std::vector<std::vector<int>> adj(static_cast<size_t>(n) + 1);
  add_pairs(DROVIK_CH_STAB, map, adj);
  add_pairs(DROVIK_CH_KOPP, map, adj);
  progress(3);

  // First ordering: breadth first from working index 1.
  std::vector<int> first(static_cast<size_t>(n) + 1, 0); // working index → first number
  std::vector<int> queue;
  queue.reserve(static_cast<size_t>(n));
  first[1] = 1;
  queue.push_back(1);
  int numbered = 1;
  for (size_t qi = 0; qi < queue.size(); ++qi) {
    const int u = queue[qi];
    nodes[static_cast<size_t>(pos_of[static_cast<size_t>(u)])].eq = 0;
    for (int v : adj[static_cast<size_t>(u)])
      if (first[static_cast<size_t>(v)] == 0) {
        first[static_cast<size_t>(v)] = ++numbered;
        queue.push_back(v);
      }
  }
  progress(4);
  auto store_nodes = [&]() {
    for (int i = 1; i <= n; ++i)
      dbm_put(DROVIK_CH_KNOT, slot[static_cast<size_t>(i)], &nodes[static_cast<size_t>(i)]);
  };
  if (numbered < n) {
    store_nodes(); // not connected: the unreached nodes keep -1
    return;
  }

  // Neighbour lists in first numbers, ascending.
  std::vector<std::vector<int>> adj1(static_cast<size_t>(n) + 1);
  for (int u = 1; u <= n; ++u) {
    std::vector<int>& l = adj1[static_cast<size_t>(first[static_cast<size_t>(u)])];
    for (int v : adj[static_cast<size_t>(u)])
      l.push_back(first[static_cast<size_t>(v)]);
    std::sort(l.begin(), l.end());
  }
  progress(5);

  // Second ordering from the end: the last node of the first ordering gets number n.
  std::vector<int> fin(static_cast<size_t>(n) + 1, 0);   // first number → final number
  std::vector<int> at(static_cast<size_t>(n) + 1, 0);    // final number → first number
  fin[static_cast<size_t>(n)] = n;
  at[static_cast<size_t>(n)] = n;
  int next = n - 1;
  for (int p = n; p >= 1; --p) {
    const int u = at[static_cast<size_t>(p)];
    if (u == 0)
      break;
    const std::vector<int>& l = adj1[static_cast<size_t>(u)];
    for (auto it = l.rbegin(); it != l.rend(); ++it)
      if (fin[static_cast<size_t>(*it)] == 0) {
        fin[static_cast<size_t>(*it)] = next;
        at[static_cast<size_t>(next)] = *it;
        --next;
      }
  }
  progress(6);
  if (next > 0) {
    store_nodes();
    return;
  }

  // Neighbour lists in final numbers; equation indices.
  std::vector<int> lo(static_cast<size_t>(n) + 1, 0), hi(static_cast<size_t>(n) + 1, 0);
  for (int k = 1; k <= n; ++k) {
    const int f = fin[static_cast<size_t>(k)];
    int mn = 0, mx = 0;
    for (int v : adj1[static_cast<size_t>(k)]) {
      const int g = fin[static_cast<size_t>(v)];
      mn = mn == 0 ? g : std::min(mn, g);
      mx = std::max(mx, g);
    }
    lo[static_cast<size_t>(f)] = mn;
    hi[static_cast<size_t>(f)] = mx;
  }
  progress(7);
  for (int i = 1; i <= n; ++i) {
    const int u = work_of[static_cast<size_t>(i)];
    nodes[static_cast<size_t>(i)].eq = (fin[static_cast<size_t>(first[static_cast<size_t>(u)])] - 1) * ndof;
  }
  progress(8);

  // Band width and profile; the profile of final number i goes to sort position i.
  int width = 0, reach = 0, forward = 0;
  for (int i = 1; i <= n; ++i) {
    const bool linked = hi[static_cast<size_t>(i)] > 0;
    reach = linked ? std::max(reach - 1, hi[static_cast<size_t>(i)] - i) : reach - 1;
    if (linked)
      width = std::max(width, (reach + 1) * ndof);
    forward = linked ? std::max(forward - 1, hi[static_cast<size_t>(i)] - i) : forward - 1;
    drovik_knot& k = nodes[static_cast<size_t>(i)];
    k.back = linked ? std::max(0, i - lo[static_cast<size_t>(i)]) : 0;
    k.fwd = std::max(0, forward);
  }
  progress(9);
  store_nodes();
  store_control(width);
  progress(10);
}

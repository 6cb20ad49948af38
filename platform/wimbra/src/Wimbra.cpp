// Wimbra: the current 2D graph of the process.
#include <wimbra.h>

#include <PlavoxControl.h>

#include <memory>
#include <mutex>

namespace {

// Guards the pointer, not the graph behind it: a caller of Wimbra_GetPlavox2DPtr uses the graph
// after the lock is released, and its pointer dangles once Wimbra_Destroy runs.
std::mutex g_mutex;
std::unique_ptr<CPlavoxModel2D> g_graph;

}  // namespace

extern "C" {

int Wimbra_Create2D(int width, int height, int)
{
  if (width < 1 || height < 1)
    return 0;
  std::lock_guard<std::mutex> lock(g_mutex);
  if (!g_graph)
  {
    g_graph = std::make_unique<CPlavoxModel2D>();
    // Runs for a new graph only, so a repeated create cannot resize it.
    g_graph->SetClientSize(width, height);
  }
  return 1;
}

int Wimbra_Destroy(void)
{
  std::lock_guard<std::mutex> lock(g_mutex);
  if (!g_graph)
    return 0;
  g_graph.reset();
  return 1;
}

CPlavoxModel2D* Wimbra_GetPlavox2DPtr(void)
{
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_graph.get();
}

}  // extern "C"

// Command driver of the frame kernel: commands, messages, status lines, the immediate end of a
// calculation and the processor-fault guard.
#include "drovik_analysis.h"
#include "drovik_host.h"

#include <windows.h>
#include <winapi_layer.h>

#include <atomic>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

namespace {

// ---- Host hooks ----
// Boxes go to the platform's message box (the message log, answered by its default button).
int default_box(const char* text, const char* caption, unsigned style)
{
  return MessageBoxA(0, text, caption, style);
}
void default_beep(unsigned, unsigned) {}
// Returning 0 also answers the line-count query 0x406, so without a host hook closing the status
// display blanks no lines.
intptr_t default_send(intptr_t, unsigned, uintptr_t, intptr_t)
{
  return 0;
}
// The three pointers stay non-null because drovik_set_host puts a default in place of each missing
// hook; the wrappers below call them unchecked.
drovik_host g_host = {default_box, default_beep, default_send};

// ---- Ending a calculation ----
// Thrown inside a guarded command only; never leaves the kernel.
struct stop_exc {
  int code; // -1 fatal, -2 abort
};
// Kept apart from stop_exc because the guard treats them differently: a fault leaves `stopped`
// false, so drovik_run still stores the control record.
struct fault_exc {
  int kind;
};

// Either 0 or 1, since a nested guard runs its function without counting. Above 0, ending a
// calculation throws; at 0 it returns a code.
int g_guard_depth = 0;
// True from the load of the control record until the command body has ended. Meanwhile drovik_ctl
// and drovik_ctl_rw hand out g_ctl without reading it again.
bool g_in_run = false;
std::string g_last_text;
int g_last_code = 0;

// ---- Message state ----
char g_caption[260] = "";
// Off suppresses the boxes but not the beeps of warnings and fatal errors; a question is then
// answered 0 at once.
bool g_messages = false;

// ---- Status state ----
intptr_t g_status_window = 0;
intptr_t g_progress_window = 0;
intptr_t g_band_window = 0;
// A request only: status type -1 sets it, and types 11 and 21 act on it at their next call. Being
// atomic, it can be set from another thread than the calculating one.
std::atomic<int> g_abort{0};
// Last percentage sent, kept so that loops reporting each item send a message only when the whole
// number changes.
int g_last_percent = 0;

// Working copy of record 1 of DROVIK_CH_DROVIK. It leads during a run; outside one it is read
// afresh at each access.
drovik_ctrl g_ctl = {};

drovik_steps g_steps_default = {drovik_plausi, drovik_calc_linear, drovik_calc_nonlinear,
                                drovik_calc_dynamic};
// Must stay below g_steps_default, because it is initialised by copying it.
drovik_steps g_steps = g_steps_default;

void note_end(const char* text, int code)
{
  g_last_text = text ? text : "";
  g_last_code = code;
}

// The immediate end: unwinds to the guard when one runs; otherwise the caller gets the code.
int end_calculation(int code)
{
  // The throw skips the rest of the step, so whatever must happen first, such as note_end, has to
  // come before this call.
  if (g_guard_depth > 0)
    throw stop_exc{code};
  return code;
}

// The request is cleared first, so that the next command does not end on the same one. Progress
// and error text also come before end_calculation, which may not return.
int perform_abort()
{
  g_abort = 0;
  g_last_percent = 0;
  if (g_progress_window)
    drovik_host_send(g_progress_window, 0x402, 0, 0);
  note_end("Abbruch", -2);
  return end_calculation(-2);
}

// Uses warning mode 'W', not 'X': the guard calls this from its catch blocks while the depth is
// still 1, where 'X' would throw again and leave the guard.
void report_fault(int kind)
{
  const char* text = drovik_fault_text(kind);
  note_end(text, -1);
  drovik_fatal('W', text);
}

// Runs fn under the guard. `stopped` tells a fatal end or an abort (control record not stored)
// from a completed command or a fault (stored).
int guard(int (*fn)(void*), void* ctx, bool* stopped)
{
  *stopped = false;
  // Nested call: an exception passes through to the outer guard and ends the outer command too.
  if (g_guard_depth > 0)
    return fn(ctx);
  std::fenv_t env;
  std::feholdexcept(&env); // non-trapping arithmetic with clear flags for the command
  ++g_guard_depth;
  int r;
  try {
    r = fn(ctx);
  } catch (const fault_exc& f) {
    report_fault(f.kind);
    r = -1;
  } catch (const stop_exc& s) {
    *stopped = true;
    r = s.code;
  } catch (const std::exception&) {
    // Out of memory for the work arrays, or a length no array can have.
    report_fault(DROVIK_FAULT_OTHER);
    r = -1;
  }
  --g_guard_depth;
  // Puts back the caller's floating-point environment and drops the flags the command raised.
  std::fesetenv(&env);
  return r;
}

// The count arrives as a 64-bit product and is capped before the narrowing cast, so a huge model
// cannot turn into a negative slot count.
void define_result_chapter(int ic, const char* name, int64_t slots)
{
  if (slots > INT32_MAX)
    slots = INT32_MAX;
  dbm_define(ic, 2, 224, static_cast<int>(slots), 1000, name);
}

// Each object gets one result record per load case: 3 members, 1 coupling and 4 nodes make 8. The
// cast on the first term makes the sum 64-bit.
int64_t objects()
{
  return static_cast<int64_t>(dbm_count(DROVIK_CH_STAB)) + dbm_count(DROVIK_CH_KOPP) +
         dbm_count(DROVIK_CH_KNOT);
}

bool results_empty()
{
  for (int ic = DROVIK_CH_EVLB; ic <= DROVIK_CH_EVDB; ++ic)
    if (dbm_count(ic) > 0)
      return false;
  return true;
}

// The model check runs only while no result chapter holds a record, so a second analysis of the
// same model skips it. A fatal error in the check ends the command before the sorts.
void prepare_analysis()
{
  if (results_empty())
    g_steps.plausi(1);
  dbm_sort(DROVIK_CH_STLB, "pack");
  dbm_sort(DROVIK_CH_STNB, "pack");
}

// The result index is cleared before anything else and rebuilt after an analysis step returns. If
// the step throws, the index stays empty instead of pointing at replaced results.
int command_body(void* ctx)
{
  const int command = *static_cast<int*>(ctx);
  drovik_result_index_clear();
  switch (command) {
  case 10:
    dbm_clear(DROVIK_CH_EVLB);
    dbm_clear(DROVIK_CH_EVN1);
    drovik_ctl_rw().nl_first_count = 0;
    dbm_clear(DROVIK_CH_EVNB);
    drovik_ctl_rw().nl_final_count = 0;
    dbm_clear(DROVIK_CH_EVDB);
    dbm_clear(DROVIK_CH_DYNA);
    g_steps.plausi(0);
    break;
  case 11:
    prepare_analysis();
    define_result_chapter(DROVIK_CH_EVLB, "EVLB", objects() * dbm_count(DROVIK_CH_STLB));
    g_steps.linear();
    drovik_result_index_build();
    break;
  case 12:
    prepare_analysis();
    define_result_chapter(DROVIK_CH_EVN1, "EVN1", objects() * dbm_count(DROVIK_CH_STNB));
    define_result_chapter(DROVIK_CH_EVNB, "EVNB", objects() * dbm_count(DROVIK_CH_STNB));
    g_steps.nonlinear();
    drovik_result_index_build();
    break;
  case 13:
    prepare_analysis();
    dbm_clear(DROVIK_CH_DYNA);
    // Room for 500 records per object; drovik_save_dynamic writes one per mode and one more for
    // the static state.
    define_result_chapter(DROVIK_CH_EVDB, "EVDB", objects() * 500);
    g_steps.dynamic();
    drovik_result_index_build();
    break;
  default:
    break;
  }
  return 0;
}

// Zeroed first, so that no field of an earlier load survives if the read fills in nothing.
void load_control()
{
  g_ctl = drovik_ctrl{};
  dbm_get(DROVIK_CH_DROVIK, 1, &g_ctl);
}

} // namespace

// ---- Host ----

void drovik_set_host(const drovik_host* hooks)
{
  g_host.message_box = hooks && hooks->message_box ? hooks->message_box : default_box;
  g_host.beep = hooks && hooks->beep ? hooks->beep : default_beep;
  g_host.send_message = hooks && hooks->send_message ? hooks->send_message : default_send;
}

int drovik_host_message_box(const char* text, const char* caption, unsigned style)
{
  return g_host.message_box(text ? text : "", caption, style);
}

void drovik_host_beep(unsigned frequency, unsigned milliseconds)
{
  g_host.beep(frequency, milliseconds);
}

intptr_t drovik_host_send(intptr_t window, unsigned message, uintptr_t wparam, intptr_t lparam)
{
  return g_host.send_message(window, message, wparam, lparam);
}

// ---- Faults ----

const char* drovik_fault_text(int kind)
{
  switch (kind) {
  case DROVIK_FAULT_ACCESS: return "Lese- oder Schreibzugriff auf eine unzulässige Speicheradresse";
  case DROVIK_FAULT_FLT_DIVIDE: return "Gleitkommafehler: Division durch Null";
  case DROVIK_FAULT_FLT_OVERFLOW: return "Gleitkommafehler: größter positiver Exponent überschritten";
  case DROVIK_FAULT_FLT_UNDERFLOW:
    return "Gleitkommafehler: kleinster negativer Exponent unterschritten";
  case DROVIK_FAULT_INT_DIVIDE: return "Ganzzahlfehler: Division durch Null";
  case DROVIK_FAULT_INT_OVERFLOW: return "Ganzzahlfehler: Wertebereich überschritten";
  default: return "Abbruch";
  }
}

// Under a guard this does not return. Without one the fault is reported here and the caller gets
// -1, so it must stop by itself.
int drovik_fault(int kind)
{
  if (g_guard_depth > 0)
    throw fault_exc{kind};
  report_fault(kind);
  return -1;
}

// Reads the sticky flags gathered since the guard cleared them; division wins when both are set. A
// NaN that came in with the data raises neither and is reported as DROVIK_FAULT_OTHER.
int drovik_nonfinite()
{
  int kind = DROVIK_FAULT_OTHER;
  if (std::fetestexcept(FE_DIVBYZERO))
    kind = DROVIK_FAULT_FLT_DIVIDE;
  else if (std::fetestexcept(FE_OVERFLOW))
    kind = DROVIK_FAULT_FLT_OVERFLOW;
  return drovik_fault(kind);
}

bool drovik_all_finite(const double* v, size_t n)
{
  for (size_t i = 0; i < n; ++i)
    if (!std::isfinite(v[i]))
      return false;
  return true;
}

// ---- Control record ----

const drovik_ctrl& drovik_ctl()
{
  // Reloading during a run would discard what the steps have changed so far. The reference is to
  // shared storage, so outside a run a later call changes what an earlier reference shows; copy
  // the record to keep it.
  if (!g_in_run)
    load_control();
  return g_ctl;
}

drovik_ctrl& drovik_ctl_rw()
{
  if (!g_in_run)
    load_control();
  return g_ctl;
}

bool drovik_command_running()
{
  return g_in_run;
}

void drovik_messages_off()
{
  g_messages = false;
}

// Each null entry falls back to its own default, so a caller can replace one step alone; a null
// pointer restores all four.
void drovik_set_steps(const drovik_steps* steps)
{
  g_steps.plausi = steps && steps->plausi ? steps->plausi : g_steps_default.plausi;
  g_steps.linear = steps && steps->linear ? steps->linear : g_steps_default.linear;
  g_steps.nonlinear = steps && steps->nonlinear ? steps->nonlinear : g_steps_default.nonlinear;
  g_steps.dynamic = steps && steps->dynamic ? steps->dynamic : g_steps_default.dynamic;
}

// ---- Commands ----

int drovik_run(int command)
{
  if (g_in_run)
    return drovik_command(command); // a step may not start a second command around itself
  note_end("", 0);
  // Loaded before the flag goes up, because from then on the accessors trust g_ctl.
  load_control();
  g_in_run = true;
  bool stopped = false;
  int r = guard(command_body, &command, &stopped);
  g_in_run = false;
  // After a fatal end or abort the stored record stays as it was before the command; after a
  // fault, changes made up to that point are kept.
  if (!stopped)
    dbm_put(DROVIK_CH_DROVIK, 1, &g_ctl);
  // An exception skips the step's own closing call, so the work arrays are closed here on every
  // way out.
  drovik_work_close();
  return r;
}

// Runs the body under the guard but, unlike drovik_run, neither loads nor stores the control
// record nor closes the work arrays.
int drovik_command(int command)
{
  bool stopped = false;
  return guard(command_body, &command, &stopped);
}

int drovik_guarded(int (*fn)(void*), void* ctx)
{
  if (!fn)
    return 0;
  bool stopped = false;
  return guard(fn, ctx, &stopped);
}

// The pointer refers to g_last_text and holds only until the next message is noted.
const char* drovik_last_error(int* code)
{
  if (code)
    *code = g_last_code;
  return g_last_text.c_str();
}

// ---- Messages ----

int drovik_fatal(int mode, const char* text)
{
  // Only the low byte counts. For questions, warnings and fatal errors a capital letter adds the
  // beep.
  const char m = static_cast<char>(mode & 0xFF);
  const char* t = text ? text : "";
  switch (m) {
  case 'I':
    std::snprintf(g_caption, sizeof g_caption, "%s", t);
    g_messages = true;
    return 0;
  case 'A':
  case 'a':
    if (!g_messages)
      return 0;
    if (m == 'A')
      drovik_host_beep(800, 40);
    return drovik_host_message_box(t, g_caption, DROVIK_MB_YESNO | DROVIK_MB_ICONQUESTION |
                                                     DROVIK_MB_SYSTEMMODAL) == DROVIK_IDYES;
  case 'W':
  case 'w':
    if (m == 'W')
      drovik_host_beep(800, 40);
    if (g_messages)
      drovik_host_message_box(t, g_caption, DROVIK_MB_OK | DROVIK_MB_ICONWARNING |
                                                DROVIK_MB_SYSTEMMODAL);
    return 0;
  case 'X':
  case 'x':
    if (m == 'X')
      drovik_host_beep(800, 40);
    if (g_messages)
      drovik_host_message_box(t, g_caption, DROVIK_MB_OK | DROVIK_MB_ICONERROR |
                                                DROVIK_MB_SYSTEMMODAL);
    // Noted before the end, since end_calculation throws under a guard.
    note_end(t, -1);
    return end_calculation(-1);
  default:
    return 0;
  }
}

// ---- Status ----

int drovik_status(int type, intptr_t a, intptr_t b, const char* text)
{
  switch (type) {
  case 1:
    // Registering windows also drops an abort request left from an earlier calculation.
    g_status_window = a;
    g_progress_window = b;
    g_abort = 0;
    g_last_percent = 0;
    break;
  case 0:
    if (g_progress_window) {
      drovik_host_send(g_progress_window, 0x402, 0, 0);
      g_progress_window = 0;
    }
    if (g_status_window) {
      intptr_t lines = drovik_host_send(g_status_window, 0x406, 0, 0);
      for (intptr_t i = 0; i < lines; ++i)
        drovik_host_send(g_status_window, 0x401, static_cast<uintptr_t>(i),
                         reinterpret_cast<intptr_t>(""));
      g_status_window = 0;
    }
    break;
  case 11:
    if (g_abort)
      return perform_abort();
    [[fallthrough]];
  case 10:
    if (g_status_window)
      drovik_host_send(g_status_window, 0x401, static_cast<uintptr_t>(a),
                       reinterpret_cast<intptr_t>(text ? text : ""));
    break;
  case 21:
    if (g_abort)
      return perform_abort();
    [[fallthrough]];
  case 20: {
    if (b <= 0)
      break; // no total: no percentage (and no division by zero)
    // Multiplied in 64 bits, then truncated: 2 of 3 gives 200 / 3 = 66.
    int p = static_cast<int>(static_cast<int64_t>(a) * 100 / static_cast<int64_t>(b));
    if (p != g_last_percent) {
      g_last_percent = p;
      if (g_progress_window)
        drovik_host_send(g_progress_window, 0x402, static_cast<uintptr_t>(p), 0);
    }
    break;
  }
  case 50:
    g_band_window = a;
    break;
  case 51:
    g_band_window = 0;
    break;
  case 52:
    // The band position travels in lparam, while the progress percentage above uses wparam.
    if (g_band_window)
      drovik_host_send(g_band_window, 0x402, 0, a);
    break;
  case -1:
    g_abort = 1;
    break;
  default:
    break;
  }
  return 1;
}

int drovik_step_status(const char* title, const char* middle, const char* step)
{
  char line[260];
  std::snprintf(line, sizeof line, "%s %s: %s", title ? title : "", middle ? middle : "",
                step ? step : "");
  return drovik_status(11, 0, 0, line);
}

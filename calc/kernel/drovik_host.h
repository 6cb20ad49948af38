// The frame kernel's contact with a screen: message boxes, beeps and window messages to the
// status and progress windows a host may register. Without a host they go to the message log.
#pragma once

#include <cstdint>

// Message box styles and answers, with the values of the Windows message box.
enum {
  DROVIK_MB_OK = 0x0,
  DROVIK_MB_YESNO = 0x4,
  DROVIK_MB_ICONERROR = 0x10,
  DROVIK_MB_ICONQUESTION = 0x20,
  DROVIK_MB_ICONWARNING = 0x30,
  DROVIK_MB_SYSTEMMODAL = 0x1000,
  DROVIK_IDOK = 1,
  DROVIK_IDYES = 6,
  DROVIK_IDNO = 7,
};

struct drovik_host {
  // Shows a box and returns the button chosen; caption null means the default caption.
  int (*message_box)(const char* text, const char* caption, unsigned style);
  void (*beep)(unsigned frequency, unsigned milliseconds);
  intptr_t (*send_message)(intptr_t window, unsigned message, uintptr_t wparam, intptr_t lparam);
};

// Installs the host's hooks (copied); null, or a null member, restores the default: boxes are
// shown with the platform's MessageBoxA (without a screen: written to the message log and
// answered with their default button), beeps and window messages go nowhere.
void drovik_set_host(const drovik_host* hooks);

int drovik_host_message_box(const char* text, const char* caption, unsigned style);
void drovik_host_beep(unsigned frequency, unsigned milliseconds);
intptr_t drovik_host_send(intptr_t window, unsigned message, uintptr_t wparam, intptr_t lparam);

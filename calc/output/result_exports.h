// result_exports: the values a calculated position offers to other positions, placed as
// "folder" and "value" elements of the document store along a backslash path.
#pragma once

#include <trelm.h>

// Places one value below the element along the folder path (folder names separated by
// backslashes; the text after the last one is not stored). Folders and values are found by their
// "desc", whatever their element name, and added when missing; a value found again is overwritten.
void WriteExports(TRELM_HANDLE element, const char* path, const char* desc, const char* varName,
                  double value, const char* unit);
void WriteExports(TRELM_HANDLE element, const char* path, const char* desc, const char* varName,
                  float value, const char* unit);

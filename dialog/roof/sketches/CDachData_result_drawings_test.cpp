#include "roof_sketch_test_support.h"

// Fixture for the layer check: a base header that breaks no rule.
#include <string>

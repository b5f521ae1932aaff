// Impossible states are checked loudly. XI_ASSERT is compiled into debug
// builds only (it may guard hot paths); XI_VERIFIE stays in every build.
#pragma once

[[noreturn]] void EchecAssertion(const char* condition, const char* message, const char* fichier, int ligne);

#define XI_VERIFIE(condition, message)                                                                                 \
  ((condition) ? static_cast<void>(0) : EchecAssertion(#condition, message, __FILE__, __LINE__))

#ifdef NDEBUG
#define XI_ASSERT(condition, message) static_cast<void>(0)
#else
#define XI_ASSERT(condition, message) XI_VERIFIE(condition, message)
#endif

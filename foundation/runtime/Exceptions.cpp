#include "foundation/runtime/Exceptions.h"

#include "foundation/runtime/Interface.h"

const char* Exception::what() const noexcept
{
  try
  {
    if (FMessageUtf8.empty() && !FMessage.empty())
      FMessageUtf8 = ChaineVersUtf8(FMessage);
    return FMessageUtf8.c_str();
  }
  catch (...)
  {
    return "Exception";
  }
}

void LeverErreurEtendue()
{
  throw ERangeError(RS_ErreurVerificationEtendue);
}

void LeverErreurConversionInterface()
{
  throw EIntfCastError(RS_InterfaceNonSupportee);
}

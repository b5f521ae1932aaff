// The identity of the running application, implemented and registered in the
// extension registry by the application level; lower layers fetch it by GUID
// for the texts they show (the product's name, a version as users read it).
// Only the operations that code below the application level uses are
// declared so far; the application framework adds the rest.
#pragma once

#include "foundation/runtime/DictionnaireExtensions.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/Version.h"

struct IInformationApplication : virtual IInterface
{
  static constexpr TGUID IID = "{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}"_guid;

  // The product's name, as texts for the user name it.
  virtual String GetNomProduit() = 0;
  // A version as shown to users.
  virtual String TexteVersion(const TypeVersion& AVersion) = 0;

protected:
  ~IInformationApplication() = default;
};

// The registered application information; none when nothing is registered
// or off the main thread.
inline Intf<IInformationApplication> GetInformationApplication()
{
  return GetExtension<IInformationApplication>();
}

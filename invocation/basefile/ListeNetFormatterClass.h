// The formatter classes one kind of base accepts: the class new files are
// written with, and the classes tried in order to recognise a file.
#pragma once

#include "foundation/runtime/Version.h"
#include "invocation/basefile/NetFormatter.h"

#include <vector>

// Statuses of the reading of a file's version (else the class's: 1 read,
// -1 unreadable).
inline constexpr Integer cStatutFichierInexistant = -3;
inline constexpr Integer cStatutErreurLecture = -2;
inline constexpr Integer cStatutFormatInconnu = -1;

struct IListeNetFormatterClass : virtual IInterface
{
  static constexpr TGUID IID = "{2010B855-F1C3-4C45-8AEF-4FFC27F847D0}"_guid;

  virtual TClasseNetFormatter GetFormatterClassCourant() = 0;
  // The class for the file object's file (its extension, its formatter).
  virtual TClasseNetFormatter FormatterClassDeFichier(const Intf<ISupportNetFormatter>& AFichier) = 0;
  // The first class that accepts the file behind the formatter, or nil.
  virtual TClasseNetFormatter FormatterClassDeFormatter(const Intf<IFormatter>& AFormatter, StringView AExtension) = 0;
  // Opens the file for reading (denying nobody) and reads its version.
  virtual Integer LireVersionFichier(const String& ANomFichier, TClasseNetFormatter& AClasse, Byte& ACodeProduit,
                                     TypeVersion& AVersion) = 0;
  // The stream goes back to where it was.
  virtual Integer LireVersionFormatter(const Intf<IFormatter>& AFormatter, StringView AExtension, Byte& ACodeProduit,
                                       TypeVersion& AVersion, TClasseNetFormatter& AClasse) = 0;

protected:
  ~IListeNetFormatterClass() = default;
};

// The extension of a file name with its dot; empty without one.
String ExtensionFichier(StringView ANomFichier);

// Each kind of base derives its list and declares its classes.
class TListeNetFormatterClass : public TObjetInterfacable, public virtual IListeNetFormatterClass
{
  XI_DECLARER_CLASSE(TListeNetFormatterClass, TObjetInterfacable)

  // Lives as long as its references.
  TListeNetFormatterClass() : TObjetInterfacable(true) {}
  // Declares the classes.
  void AfterConstruction() override;

  TClasseNetFormatter GetFormatterClassCourant() override { return FClasseCourante; }
  TClasseNetFormatter FormatterClassDeFichier(const Intf<ISupportNetFormatter>& AFichier) override;
  TClasseNetFormatter FormatterClassDeFormatter(const Intf<IFormatter>& AFormatter, StringView AExtension) override;
  Integer LireVersionFichier(const String& ANomFichier, TClasseNetFormatter& AClasse, Byte& ACodeProduit,
                             TypeVersion& AVersion) override;
  Integer LireVersionFormatter(const Intf<IFormatter>& AFormatter, StringView AExtension, Byte& ACodeProduit,
                               TypeVersion& AVersion, TClasseNetFormatter& AClasse) override;

  const std::vector<TClasseNetFormatter>& Classes() const { return FClasses; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

  // Sets the current class and the classes tried, in order.
  virtual void DeclarerFormatters() = 0;

  TClasseNetFormatter FClasseCourante = nullptr;
  std::vector<TClasseNetFormatter> FClasses;
};

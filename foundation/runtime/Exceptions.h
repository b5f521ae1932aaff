// The exception root and the run-time library's exceptions the program
// raises. Exceptions carry a French message as a String and a class
// reference whose name can cross a process boundary.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Objet.h"

#include <exception>
#include <string>

class Exception : public std::exception
{
public:
  static constexpr TInfoClasse InfoClasse{"Exception", nullptr};

  explicit Exception(String message) : FMessage(std::move(message)) {}
  virtual ~Exception() = default;

  virtual TClass ClassType() const { return &InfoClasse; }
  String ClassName() const { return ClassType()->NomClasse(); }
  bool InheritsFrom(TClass c) const { return ClassType()->HeriteDe(c); }

  const String& Message() const { return FMessage; }
  void SetMessage(String message)
  {
    FMessage = std::move(message);
    FMessageUtf8.clear();
  }

  const char* what() const noexcept override;

private:
  String FMessage;
  mutable std::string FMessageUtf8;
};

// Declares an exception class that takes its parent's constructors.
#define XI_DECLARER_EXCEPTION(NomClasse, ClasseParente)                                                                \
  class NomClasse : public ClasseParente                                                                               \
  {                                                                                                                    \
    XI_DECLARER_CLASSE(NomClasse, ClasseParente)                                                                       \
    using ClasseParente::ClasseParente;                                                                                \
  }

XI_DECLARER_EXCEPTION(EAbort, Exception);
XI_DECLARER_EXCEPTION(EConvertError, Exception);
XI_DECLARER_EXCEPTION(ERangeError, Exception);
XI_DECLARER_EXCEPTION(EIntfCastError, Exception);
XI_DECLARER_EXCEPTION(EListError, Exception);
XI_DECLARER_EXCEPTION(EArgumentException, Exception);
XI_DECLARER_EXCEPTION(EAssertionFailed, Exception);
XI_DECLARER_EXCEPTION(EInvalidOperation, Exception);
XI_DECLARER_EXCEPTION(EOSError, Exception);
// A checked class conversion found an object of another class.
XI_DECLARER_EXCEPTION(EInvalidCast, Exception);

XI_DECLARER_RS(RS_ErreurVerificationEtendue, u"Erreur de vérification d'étendue");
XI_DECLARER_RS(RS_InterfaceNonSupportee, u"Interface non supportée");
XI_DECLARER_RS(RS_DoublonsNonAutorises, u"Doublons non autorisés");
XI_DECLARER_RS(RS_PileDesequilibree, u"Opération en file d'attente ou pile déséquilibrée");
XI_DECLARER_RS(RS_IndexListeHorsLimites_D, u"Index de liste hors limites (%0:d)");
XI_DECLARER_RS(RS_AleaIndisponible_S, u"Le système ne fournit pas d'octets aléatoires : %0:s");
XI_DECLARER_RS(RS_TranstypageIncorrect, u"Transtypage de classe incorrect");
XI_DECLARER_RS(RS_FormatIncorrect_S, u"Format '%0:s' incorrect ou incompatible avec l'argument");

// Raises ERangeError with its standard message: checked reads and writes of
// the program's containers fail this way.
[[noreturn]] void LeverErreurEtendue();

// The parameter blocks of a base and the publisher of their events. A base
// owns the blocks it registers and gives each one its publisher; the events
// of the blocks live under the branch "PARAMBASE" (block class name, then
// operation, then parameter name), which the base's bulk operations switch
// off together with the standard base events.
//
// A block changes its values through setters that all follow one protocol:
// compare, prepare (the stored form keeps a copy for a rollback), store,
// record the change as a list of named values under the setter's value
// index, and announce it. Changes read back from commands come in through
// AppliquerModification and go through the same setters.
#pragma once

#include "foundation/runtime/Interface.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/runtime/Publisher.h"
#include "foundation/runtime/Type_PublishSubscribeStd.h"
#include "foundation/time/Domaine.h"
#include "foundation/typed/CustomParametre.h"

#include <functional>
#include <vector>

// Belongs to the invocation layer, which reads the values of a recorded
// change into it; a block only reads them back.
class TDictionnaireParametres;
class TParametresBase;

using TypeListeParametres = std::vector<Intf<ICustomParametre>>;

// The link of a block to its stored form, which attaches itself when it is
// created for the block and detaches itself when destroyed.
struct IPersistanceParametresBase : virtual IInterface
{
  static constexpr TGUID IID = "{6C1B0E52-5E0D-4C43-9E5B-7A3F0B1B9D27}"_guid;

  // Before a change: saves the block's state for the running transactions.
  virtual void AvantModification() = 0;
  // Makes the modification command of one change; AIndiceMax is the highest
  // index of the list (-1 for an empty one).
  virtual void EnregistrerModification(Cardinal AIndice, const TypeListeParametres& AValeurs, Integer AIndiceMax,
                                       Boolean AOptionEnregistrement) = 0;
  // True when no command is wanted for the changes.
  virtual Boolean EnregistrementInhibe() = 0;
  virtual Boolean EtatBase() = 0;
  // The base's name (its file name).
  virtual String NomBase() = 0;
  // Whether the base is the one that keeps the shared settings of the
  // sibling products.
  virtual Boolean RequeteBase() = 0;

protected:
  ~IPersistanceParametresBase() = default;
};

class TPublisherParametresBase : public TPublisherStd
{
  XI_DECLARER_CLASSE(TPublisherParametresBase, TPublisherStd)

  void InhiberEvenementsBase() override;
  void DesinhiberEvenementsBase() override;

  // ("PARAMBASE", block class[, operation[, name]]): the operation only when
  // not generic, the name only after an operation and when not empty.
  static std::vector<String> CheminEvenement(const TParametresBase* AParametreBase, TypeOperation AOperation,
                                             const String& ANomParametre);
  void NotifierParametreBase(const TParametresBase* AParametreBase, TypeOperation AOperation, void* AArg,
                             const String& ANomParametre);
  Boolean GestionAbonnementParametreBase(Boolean AAbonner, const TParametresBase* AParametreBase,
                                         TypeOperation AOperation, const String& ANomParametre,
                                         const TypeCallbackNotification& ACallback);

protected:
  TPublisherParametresBase() = default;
};

// A parameter block of a base: the base it is registered with sets its
// publisher, and frees it with itself. Owned: references are only lent.
class TParametresBase : public TObjetInterfacable
{
  XI_DECLARER_CLASSE(TParametresBase, TObjetInterfacable)

  TPublisherParametresBase* Publisher() const { return FPublisher; }
  void SetPublisher(TPublisherParametresBase* APublisher) { FPublisher = APublisher; }

  Intf<IPersistanceParametresBase> Persistance() const { return FPersistance; }
  void SetPersistance(const Intf<IPersistanceParametresBase>& APersistance) { FPersistance = APersistance; }

  // Makes every value kind known to the meta-information registry, so that
  // a stored change can be read back by class before any has been built.
  virtual void DeclarerGenresParametres();
  // Every value its default by plain assignment: nothing is compared,
  // recorded or announced.
  virtual void InitialiserParDefaut() = 0;
  // Applies one recorded change through the block's own setter; an index
  // the block does not handle is ignored.
  virtual void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) = 0;

  void PreparerModification();
  Boolean EnregistrementInhibe() const;
  void EnregistrerModification(Cardinal AIndice, const TypeListeParametres& AValeurs,
                               Boolean AOptionEnregistrement = false);

  static Intf<ICustomParametre> CreerParametreBooleen(Boolean AValeur, const String& ANom = {});
  static Intf<ICustomParametre> CreerParametreInteger(Integer AValeur, const String& ANom = {});
  static Intf<ICustomParametre> CreerParametreCardinal(Cardinal AValeur, const String& ANom = {});
  static Intf<ICustomParametre> CreerParametreString(const String& AValeur, const String& ANom = {});
  static Intf<ICustomParametre> CreerParametreReal(Double AValeur, const String& ANom = {});
  static Intf<ICustomParametre> CreerParametreDateTime(TDateTime AValeur, const String& ANom = {});
  static Intf<ICustomParametre> CreerParametreInt64(Int64 AValeur, const String& ANom = {});
  static Intf<ICustomParametre> CreerParametreDomaine(const TypeDomaine& AValeur, const String& ANom = {});

  // Steps 2 to 5 of the protocol, once the setter has found a difference:
  // prepares, stores (AStocker also derives what follows from the values),
  // records the values AValeurs builds unless recording is inhibited, then
  // announces under AAnnonce when it is not empty. When recording raises,
  // ARestaurer puts the old values back before the error goes on, so that
  // a value is never kept without its command.
  void Changer(Cardinal AIndice, const std::function<void()>& AStocker, const std::function<void()>& ARestaurer,
               const std::function<TypeListeParametres()>& AValeurs, const String& AAnnonce = {},
               void* AArgAnnonce = nullptr, Boolean AOptionEnregistrement = false);

  // With the publisher set: NotifierParametreBase on it.
  void Annoncer(TypeOperation AOperation, void* AArg, const String& ANomParametre);

protected:
  TParametresBase();

private:
  Intf<IPersistanceParametresBase> FPersistance;
  // Not owned.
  TPublisherParametresBase* FPublisher = nullptr;
};

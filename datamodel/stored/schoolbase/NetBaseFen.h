// The stored form of the school base: the base object that binds a school
// base (TBaseXiFen) to its file. It makes the parameter section and the
// serialiser of each of the 21 blocks, then each stored table's section in
// the order of the registered instanciators, then the notification section,
// and registers the converters a base of an older version needs.
//
// A base that needs a reader or a converter not built yet is refused with
// its name before any section is read. A section of the file that no
// section of the base reads (a table whose stored form is not built yet) is
// kept as its bytes and written back unchanged, each reported when the base
// is read; a base holding such sections cannot be converted to the
// program's version (the kept bytes would be of the older layout), so it is
// refused instead of losing them.
//
// The transactional base (changes recorded and broadcast per transaction)
// comes with the transport, between TNetBase and this class.
#pragma once

#include "datamodel/schoolbase/BaseXiFen.h"
#include "datamodel/stored/layouts/TableStockee.h"
#include "datamodel/stored/parameters/NetDonneeParametresBaseFen.h"
#include "invocation/basedisk/NetBase.h"

#include <span>

XI_DECLARER_RS(RS_ConvertisseurIndisponible_S_D_S,
               u"La base ne peut pas être ouverte : elle demande la conversion %s (produit %d, version %s), qui "
               u"n'est pas disponible");
XI_DECLARER_RS(RS_SectionsNonConvertibles_S,
               u"La base ne peut pas être convertie dans la version du programme : ses sections %s ne sont pas "
               u"encore lues par ce programme et seraient perdues");

class TNetDonneeNotification;

// A converter the base registers after its tables, in the declared order.
struct TypeConvertisseurBaseFen
{
  const Char* Nom = u"";
  // Registered for a file of that product and version.
  Boolean (*Requis)(Byte AProduit, const TypeVersion& AVersionFichier) = nullptr;
  // It would change something in this base; nil: whenever it is required.
  Boolean (*Utile)(Byte AProduit, const TypeVersion& AVersionFichier) = nullptr;
  // Nil: not built yet; a base it would change is then refused.
  TObjetInterfacable* (*Creer)(TBaseXiFen* ABase, Byte AProduit, const TypeVersion& AVersionFichier) = nullptr;
};

class TNetBaseFen : public TNetBase
{
  XI_DECLARER_CLASSE(TNetBaseFen, TNetBase)

  // ABase is not owned. AOptions: the initial states (TNetBase).
  TNetBaseFen(void* AProprietaire, const Intf<IPersonnalisationNetBase>& APersonnalisation, Cardinal AOptions,
              TBaseXiFen* ABase);

  TBaseXiFen* BaseFen() const { return FBaseFen; }

  // A base of the teacher edition writes that edition's block after the
  // others and accepts parameters of a later update of its version. Set
  // before the base makes its sections; its copies keep it.
  void SetEditionEnseignant(Boolean AValeur) { FEditionEnseignant = AValeur; }
  Boolean EditionEnseignant() const { return FEditionEnseignant; }

  // The parameter section; nil while the base has no version.
  TNetDonneeParametresBaseFen* NetParametres() const;
  // The serialiser of that table class; nil when the stored base has none.
  TNetXi* NetTableDe(TClass ATable) const;
  TNetDonneeNotification* NetNotifications() const;

  // The open base at that index of the list of open bases; nil when none
  // is open there; EInvalidCast when it is not a school base.
  static TNetBaseFen* NetBaseFenDeNumero(Integer AIndice);

  // The converters in their order of registration.
  static std::span<const TypeConvertisseurBaseFen> DeclarationConvertisseurs();
  // The names of the converters registered for a file of that product and
  // version, in order.
  static std::vector<String> ConvertisseursRequis(Byte AProduit, const TypeVersion& AVersionFichier);

protected:
  // The stored tables' instanciators in the order of their sections: the
  // registered ones.
  virtual std::span<const TypeInstanciateurStocke* const> InstanciateursTables() const;
  // The parameter section, then each table's section in the order of the
  // instanciators, then the notifications, then the converters.
  void CreerNetDonnees() override;
  void CreerNetParametres() override;
  // Refuses to convert a base that holds sections it does not read.
  void TraiterApresLecture(Intf<IErreur>& AErreur) override;
  TNetBase* NouvelleCopie(Cardinal AOptions) override;

private:
  TypeContexteInstanciation ContexteInstanciation();
  // Raises EExceptionLecteurIndisponible for the first reader or converter
  // the base needs and that is not built.
  void VerifierDisponibilites(const TypeContexteInstanciation& AContexte);
  void EnregistrerConvertisseurs();

  TBaseXiFen* FBaseFen;
  Boolean FEditionEnseignant = false;
};

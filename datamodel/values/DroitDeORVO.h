// The connected user's rights, answering the two rights interfaces until
// the school base's own object takes over: it holds the user's kind of
// authorisation, rights record, login and the teachers the user stands for,
// and answers by the kind of authorisation (administration and modification
// change everything, restricted modification only what concerns the
// teachers the user stands for, consultation nothing), the transversal rights
// from the record and the week limits from its counts.
#pragma once

#include "datamodel/values/DroitsFonctionnels.h"
#include "foundation/runtime/ObjetInterfacable.h"

class TDroitDeORVO : public TObjetInterfacable, public virtual IDroitDeORVO, public virtual IDroitDeFEN
{
  XI_DECLARER_CLASSE(TDroitDeORVO, TObjetInterfacable)

  // ALoginSupport: the special support login; none when empty. Until
  // initialised, the user only consults.
  explicit TDroitDeORVO(const String& ALoginSupport = {});

  // Registers the object under both interfaces; EListError when either is
  // registered already.
  static void Enregistrer(const Intf<IDroitDeORVO>& ADroits);

  // --- IDroitDeORVO ---

  void Initialiser(TypeGenreAutorisation AGenreAutorisation, const TypeDroitsFonctionnelsORVO& ADroits,
                   const String& ALogin, const TCardinalDynArray& ARessources, TBaseXi* ABase) override;
  Boolean PeutConsulter(TypeDroitQuoi AQuoi) override;
  Boolean PeutConsulterPour(TypeDroitQuoi AQuoi, Cardinal ARessource) override;
  Boolean PeutCreer(TypeDroitQuoi AQuoi) override;
  Boolean PeutCreerPour(TypeDroitQuoi AQuoi, Cardinal ARessource) override;
  Boolean PeutModifier(TypeDroitQuoi AQuoi) override;
  Boolean PeutModifierPour(TypeDroitQuoi AQuoi, Cardinal ARessource) override;
  Boolean PeutSupprimer(TypeDroitQuoi AQuoi) override;
  Boolean PeutSupprimerPour(TypeDroitQuoi AQuoi, Cardinal ARessource) override;
  Boolean PeutCreerModifierSupprimer(TypeDroitQuoi AQuoi) override;
  Boolean PeutCreerModifierSupprimerPour(TypeDroitQuoi AQuoi, Cardinal ARessource) override;
  // The transversal right of that number in the user's record.
  Boolean DroitTransversal(Integer AControle) override;
  Boolean DroitPour(TypeActionDroit AAction, TypeDroitQuoi AQuoi, Cardinal ARessource) override;
  Boolean DroitPourSoiOuRepresente(TypeActionDroit AAction, TypeDroitQuoi AQuoi) override;
  // The smaller of the consultation and modification counts on each side;
  // applicable unless both cover the whole year (52 weeks).
  TypeLimitesSemainesModif LimitesSemainesModif() override;
  Boolean LectureSeule(TypeDroitQuoi AQuoi) override { return !PeutModifier(AQuoi); }
  Boolean LectureSeulePour(TypeDroitQuoi AQuoi, Cardinal ARessource) override
  {
    return !PeutModifierPour(AQuoi, ARessource);
  }
  Boolean EstUtilisateurRestreint() override { return FGenre != GA_Admin && FGenre != GA_Modif; }
  Boolean EstLoginSupport() override { return FLoginSupport; }
  // The first of the resources given at initialisation; 0 when none.
  Cardinal NumeroProfesseurRepresente() override { return FRessources.empty() ? 0 : FRessources.front(); }
  TCardinalDynArray FiltrerRessourcesConsultables(const TCardinalDynArray& ANumeros,
                                                  std::initializer_list<TypeDroitQuoi> AQuoi) override;
  Boolean DroitMemoCours(Cardinal ACours, Boolean AModification) override;
  // The teacher the user stands for.
  Boolean RessourcePropre(TypeGenreRessourceEtNumero& ARessource) override;
  // No precision before the school base answers it.
  Integer PrecisionDroitsCoursSalles(Cardinal) override { return 0; }

  // --- IDroitDeFEN: a code is a TypeDroitQuoi; one out of range is refused ---

  Boolean PeutConsulter(Integer ACode) override;
  Boolean PeutConsulterPour(Integer ACode, Cardinal ARessource) override;
  Boolean PeutCreer(Integer ACode) override;
  Boolean PeutModifier(Integer ACode) override;
  Boolean PeutModifierPour(Integer ACode, Cardinal ARessource) override;
  Boolean PeutSupprimer(Integer ACode) override;
  // IDroitDeORVO's DroitTransversal answers it as well.
  Boolean RequeteSpeciale(Integer) override { return false; }

  TypeGenreAutorisation GenreAutorisation() const { return FGenre; }
  const TypeDroitsFonctionnelsORVO& Droits() const { return FDroits; }
  const String& Login() const { return FLogin; }
  TBaseXi* Base() const { return FBase; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  // A change of anything, or of what concerns a resource.
  Boolean PeutChanger(TypeDroitQuoi AQuoi) const;
  Boolean PeutChangerPour(TypeDroitQuoi AQuoi, Cardinal ARessource) const;
  Boolean EstRepresente(Cardinal ARessource) const;

  String FLoginSupportAttendu;
  TypeGenreAutorisation FGenre = GA_Consult;
  TypeDroitsFonctionnelsORVO FDroits;
  String FLogin;
  TCardinalDynArray FRessources;
  TBaseXi* FBase = nullptr;
  Boolean FLoginSupport = false;
};

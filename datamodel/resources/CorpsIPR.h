// The pedagogical inspectors, with their credentials, civility and contact
// details.
#pragma once

#include "datamodel/resources/Authentifiant.h"
#include "datamodel/resources/Civilite.h"
#include "datamodel/resources/Coordonnees.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypeInspecteurPedagogique
{
  Cardinal Ident = 0;
  Cardinal NumeroCivilite = 0;
  String Nom;
  String Prenom;
  Cardinal NumeroAuthentifiant = 0;
  Cardinal NumeroAuthentifiantENT = 0;
  Cardinal NumeroAuthentifiantCAS = 0;
  Cardinal NumeroCoordonnees = 0;
  Boolean EstExtrait = false;
};

const TDescriptionRecord& DecrireRecord(const TypeInspecteurPedagogique*);

class TXiInspecteurPedagogique_Base : public TXiFen<TypeInspecteurPedagogique>
{
  XI_DECLARER_CLASSE(TXiInspecteurPedagogique_Base, TXiFen<TypeInspecteurPedagogique>)

  TXiInspecteurPedagogique_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites,
                                TXiCoordonnees* ACoordonnees);

  TIndexComparaison<TypeInspecteurPedagogique>* IndexNomPrenom;
  TIndexComparaison<TypeInspecteurPedagogique>* IndexExtraitNomPrenom;
  TIndexComparaison<TypeInspecteurPedagogique>* IndexAuthentifiant;
  TIndexComparaison<TypeInspecteurPedagogique>* IndexAuthentifiantCAS;
  TIndexComparaison<TypeInspecteurPedagogique>* IndexAuthentifiantENT;
  TIndexComparaison<TypeInspecteurPedagogique>* IndexCivilite;
  TIndexComparaison<TypeInspecteurPedagogique>* IndexCoordonnees;

protected:
  TXiCoordonnees* FCoordonnees;
};

class TXiInspecteurPedagogique : public TXiInspecteurPedagogique_Base
{
  XI_DECLARER_CLASSE(TXiInspecteurPedagogique, TXiInspecteurPedagogique_Base)

  using TXiInspecteurPedagogique_Base::TXiInspecteurPedagogique_Base;

  void DefautContenu(TypeInspecteurPedagogique& AContenu) override;

  // Exactly these names; 0 when none.
  Cardinal InspecteurDeNomPrenom(const String& ANom, const String& APrenom);
  // With AApproche, the names compare without accents, case or surrounding
  // spaces.
  Cardinal ChercherInspecteur(const String& ANom, const String& APrenom, Boolean AApproche);
  TCardinalDynArray InspecteursDeAuthentifiant(Cardinal ANumero)
  {
    return NumerosParChamp(IndexAuthentifiant, &TypeInspecteurPedagogique::NumeroAuthentifiant, ANumero);
  }
  TCardinalDynArray InspecteursDeAuthentifiantCAS(Cardinal ANumero)
  {
    return NumerosParChamp(IndexAuthentifiantCAS, &TypeInspecteurPedagogique::NumeroAuthentifiantCAS, ANumero);
  }
  TCardinalDynArray InspecteursDeAuthentifiantENT(Cardinal ANumero)
  {
    return NumerosParChamp(IndexAuthentifiantENT, &TypeInspecteurPedagogique::NumeroAuthentifiantENT, ANumero);
  }
  TCardinalDynArray InspecteursDeCivilite(Cardinal ANumero)
  {
    return NumerosParChamp(IndexCivilite, &TypeInspecteurPedagogique::NumeroCivilite, ANumero);
  }
  // The contact table's default record when the inspector or its row is
  // missing.
  TypeCoordonnees CoordonneesInspecteur(Cardinal ANumero);
  Cardinal VilleInspecteur(Cardinal ANumero) { return CoordonneesInspecteur(ANumero).NumeroVille; }
  String EmailInspecteur(Cardinal ANumero) { return CoordonneesInspecteur(ANumero).Email; }
  Boolean AEmail(Cardinal ANumero) { return TXiCoordonnees::AEmail(CoordonneesInspecteur(ANumero)); }
  // In number order.
  TCardinalDynArray InspecteursDeVille(Cardinal AVille);
  Integer NombreInspecteursDeVille(Cardinal AVille) { return static_cast<Integer>(InspecteursDeVille(AVille).size()); }

private:
};

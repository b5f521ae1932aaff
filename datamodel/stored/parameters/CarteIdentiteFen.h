// The identity card of a base: the format tag of the product that wrote
// it, the row counts of its main tables, the date it was built, the date it
// was last written and the name of the base it was made from. Kept as XML
// text in the property block; lists of bases read it without loading the
// base. Three layouts are read: the current one and those of the
// timetabling product's version 16 and the grades product's version 12.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Types.h"

#include <array>
#include <string>

XI_DECLARER_RS(RS_ErreurLectureCarteIdentite, u"Erreur Lecture Carte identite XML");
XI_DECLARER_RS(RS_NoeudRacineInvalide, u"Noeud racine invalide");

class TFormateurXml;

// The counts, in the order they are written.
enum TypeCompteCarte : Byte
{
  ccMatieres,
  ccProfs,
  ccClasses,
  ccParties,
  ccGroupes,
  ccSalles,
  ccSites,
  ccEleves,
  ccResponsables,
  ccPersonnels,
  ccCours,
  ccConseils,
  ccRencontres,
  ccAbsencesRessources,
  ccMefs,
  ccServicesPrevisionnels,
  ccDevoirs,
  ccAbsencesEleves,
  ccNotes,
  ccApprec,
  ccDocJoint,
  ccAncienEleve,
  ccSanction,
  ccRetard,
  ccSuivi,
  ccPunition,
  ccCahierTexte
};
inline constexpr Integer NombreComptesCarte = ccCahierTexte + 1;

class TCarteIdentiteFen : public TObject
{
  XI_DECLARER_CLASSE(TCarteIdentiteFen, TObject)

  static constexpr const Char* cVersionCourante = u"FENMOR20";

  // The element name of each count.
  static const Char* NomCompte(TypeCompteCarte ACompte);

  Cardinal Compte(TypeCompteCarte ACompte) const { return FComptes[ACompte]; }
  void SetCompte(TypeCompteCarte ACompte, Cardinal AValeur) { FComptes[ACompte] = AValeur; }
  TDateTime DateConstruction() const { return FDateConstruction; }
  void SetDateConstruction(TDateTime AValeur) { FDateConstruction = AValeur; }
  TDateTime DateEcriture() const { return FDateEcriture; }
  void SetDateEcriture(TDateTime AValeur) { FDateEcriture = AValeur; }
  const String& NomBaseOriginal() const { return FNomBaseOriginal; }
  void SetNomBaseOriginal(const String& AValeur) { FNomBaseOriginal = AValeur; }

  // CARTEIDENTITE, VERSION "FENMOR20", then the 30 values.
  void Ecrire(TFormateurXml& AFormateur) const;
  // The whole text, byte-order mark and declaration first.
  std::string EnXml() const;
  // An empty text leaves the card as it is. Any error (a text that does
  // not parse, an unknown root, a count that is no decimal number) ends
  // the reading quietly: the values read before it stay.
  void DepuisXml(const std::string& ATexteUtf8);

private:
  std::array<Cardinal, NombreComptesCarte> FComptes{};
  TDateTime FDateConstruction = 0;
  TDateTime FDateEcriture = 0;
  String FNomBaseOriginal;
};

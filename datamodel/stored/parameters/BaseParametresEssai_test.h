// The 21 blocks of a school base with their parameter item, for tests:
// every block at its defaults, the serialisers created.
#pragma once

#include "datamodel/parameters/ParametresAbsenceEleve.h"
#include "datamodel/parameters/ParametresAnnee.h"
#include "datamodel/parameters/ParametresBrevet.h"
#include "datamodel/parameters/ParametresCalculateur.h"
#include "datamodel/parameters/ParametresConfiguration.h"
#include "datamodel/parameters/ParametresContact.h"
#include "datamodel/parameters/ParametresDEP.h"
#include "datamodel/parameters/ParametresExportNotanet.h"
#include "datamodel/parameters/ParametresGEP.h"
#include "datamodel/parameters/ParametresGrille.h"
#include "datamodel/parameters/ParametresIdentite.h"
#include "datamodel/parameters/ParametresImpression.h"
#include "datamodel/parameters/ParametresLibelle.h"
#include "datamodel/parameters/ParametresMonoposte.h"
#include "datamodel/parameters/ParametresNotation.h"
#include "datamodel/parameters/ParametresPrevisionnel.h"
#include "datamodel/parameters/ParametresPropriete.h"
#include "datamodel/parameters/ParametresRessources.h"
#include "datamodel/parameters/ParametresSite.h"
#include "datamodel/parameters/ParametresStatistiques.h"
#include "datamodel/parameters/ParametresTachesAuto.h"
#include "datamodel/stored/parameters/NetDonneeParametresBaseFen.h"
#include "foundation/runtime/Flux.h"
#include "invocation/formats/BinaryFormatter.h"

#include <gtest/gtest.h>

#include <cstring>

struct TBaseParametresEssai
{
  explicit TBaseParametresEssai(Byte AProduit = pbFenmor, TypeVersion AVersion = TypeVersion{22, 0, 0, 0})
  {
    Grille->InitialiserParDefaut();
    Annee->InitialiserParDefaut(u"");
    Libelle->InitialiserParDefaut();
    for (TParametresBase* bloc : std::initializer_list<TParametresBase*>{
           Propriete.get(), Configuration.get(), Monoposte.get(), TachesAuto.get(), Identite.get(), Contact.get(),
           Impression.get(), Site.get(), Calculateur.get(), GEP.get(), Previsionnel.get(), Ressources.get(),
           Statistiques.get(), AbsenceEleve.get(), Notation.get(), Brevet.get(), ExportNotanet.get(), DEP.get()})
      bloc->InitialiserParDefaut();
    Propriete->ModifierIdentifiantBase(1234);
    TypeContexteNetParametres contexte;
    contexte.ProduitOrigine = AProduit;
    contexte.VersionBase = std::move(AVersion);
    contexte.NomFichier = u"/dossier/Lycee.orvo";
    const TypeBlocsParametresFen blocs{
      Propriete.get(),    Grille.get(),       Annee.get(),    Libelle.get(),      Configuration.get(),
      Monoposte.get(),    TachesAuto.get(),   Identite.get(), Contact.get(),      Impression.get(),
      Site.get(),         Calculateur.get(),  GEP.get(),      Previsionnel.get(), Ressources.get(),
      Statistiques.get(), AbsenceEleve.get(), Notation.get(), Brevet.get(),       ExportNotanet.get(),
      DEP.get()};
    Donnee = CreerPossede<TNetDonneeParametresBaseFen>(Intf<IInfosNetBase>(), contexte, blocs);
    Donnee->CreerSerialiseurs();
  }

  TypeContexteNetParametres& Contexte() { return Donnee->Contexte(); }
  TNetParametresBase& Serialiseur(StringView ATag) { return *Donnee->Serialiseur(ATag); }

  Possede<TParametresGrille> Grille = CreerPossede<TParametresGrille>();
  Possede<TParametresPropriete> Propriete = CreerPossede<TParametresPropriete>();
  Possede<TParametresAnnee> Annee = CreerPossede<TParametresAnnee>(Grille.get());
  Possede<TParametresLibelle> Libelle = CreerPossede<TParametresLibelle>(Grille.get());
  Possede<TParametresConfiguration> Configuration = CreerPossede<TParametresConfiguration>(Annee.get());
  Possede<TParametresMonoposte> Monoposte = CreerPossede<TParametresMonoposte>();
  Possede<TParametresTachesAuto> TachesAuto = CreerPossede<TParametresTachesAuto>();
  Possede<TParametresIdentite> Identite = CreerPossede<TParametresIdentite>();
  Possede<TParametresContact> Contact = CreerPossede<TParametresContact>();
  Possede<TParametresImpression> Impression = CreerPossede<TParametresImpression>();
  Possede<TParametresSite> Site = CreerPossede<TParametresSite>();
  Possede<TParametresCalculateur> Calculateur = CreerPossede<TParametresCalculateur>(Grille.get());
  Possede<TParametresGEP> GEP = CreerPossede<TParametresGEP>();
  Possede<TParametresPrevisionnel> Previsionnel = CreerPossede<TParametresPrevisionnel>();
  Possede<TParametresRessources> Ressources = CreerPossede<TParametresRessources>();
  Possede<TParametresStatistiques> Statistiques = CreerPossede<TParametresStatistiques>();
  Possede<TParametresAbsenceEleve> AbsenceEleve = CreerPossede<TParametresAbsenceEleve>();
  Possede<TParametresNotation> Notation = CreerPossede<TParametresNotation>();
  Possede<TParametresBrevet> Brevet = CreerPossede<TParametresBrevet>();
  Possede<TParametresExportNotanet> ExportNotanet = CreerPossede<TParametresExportNotanet>();
  Possede<TParametresDEP> DEP = CreerPossede<TParametresDEP>();
  // Declared last: its serialisers point at the blocks above.
  Possede<TNetDonneeParametresBaseFen> Donnee;
};

// A stream with its formatter, written then read from its start.
struct TFluxParametresEssai
{
  TFluxParametresEssai() = default;
  explicit TFluxParametresEssai(const std::vector<Byte>& AOctets)
  {
    Flux.Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
    Flux.SetPosition(0);
  }

  std::vector<Byte> Octets()
  {
    std::vector<Byte> octets(static_cast<std::size_t>(Flux.GetSize()));
    const Int64 position = Flux.GetPosition();
    Flux.SetPosition(0);
    Flux.Read(octets.data(), static_cast<Int64>(octets.size()));
    Flux.SetPosition(position);
    return octets;
  }
  Boolean ToutLu() { return Flux.GetPosition() == Flux.GetSize(); }

  TMemoryStream Flux;
  TBinaryFormatter Formatter{&Flux, false};
};

// A byte image built by hand: little-endian values, strings as their UTF-8
// byte count then the bytes.
struct TImageParametresEssai
{
  TImageParametresEssai& Octet(Byte AValeur)
  {
    Octets.push_back(AValeur);
    return *this;
  }
  TImageParametresEssai& Booleen(Boolean AValeur) { return Octet(AValeur ? 1 : 0); }
  TImageParametresEssai& Mot32(Cardinal AValeur)
  {
    for (Integer i = 0; i < 4; ++i)
      Octet(static_cast<Byte>(AValeur >> (8 * i)));
    return *this;
  }
  TImageParametresEssai& Mot64(UInt64 AValeur)
  {
    for (Integer i = 0; i < 8; ++i)
      Octet(static_cast<Byte>(AValeur >> (8 * i)));
    return *this;
  }
  TImageParametresEssai& Reel(Double AValeur)
  {
    UInt64 bits;
    std::memcpy(&bits, &AValeur, sizeof(bits));
    return Mot64(bits);
  }
  TImageParametresEssai& Chaine(const std::string& AUtf8)
  {
    Mot32(static_cast<Cardinal>(AUtf8.size()));
    Octets.insert(Octets.end(), AUtf8.begin(), AUtf8.end());
    return *this;
  }
  TImageParametresEssai& Canari() { return Mot32(0xFFEFCDAB); }

  std::vector<Byte> Octets;
};

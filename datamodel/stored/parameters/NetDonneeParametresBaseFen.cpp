#include "datamodel/stored/parameters/NetDonneeParametresBaseFen.h"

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
#include "datamodel/parameters/ParametresNotation.h"
#include "datamodel/parameters/ParametresPrevisionnel.h"
#include "datamodel/parameters/ParametresPropriete.h"
#include "datamodel/parameters/ParametresRessources.h"
#include "datamodel/parameters/ParametresSite.h"
#include "datamodel/parameters/ParametresStatistiques.h"
#include "datamodel/stored/parameters/NetParametresFen_AbsenceEleve.h"
#include "datamodel/stored/parameters/NetParametresFen_Annee.h"
#include "datamodel/stored/parameters/NetParametresFen_Brevet.h"
#include "datamodel/stored/parameters/NetParametresFen_Calculateur.h"
#include "datamodel/stored/parameters/NetParametresFen_Configuration.h"
#include "datamodel/stored/parameters/NetParametresFen_Contact.h"
#include "datamodel/stored/parameters/NetParametresFen_DEP.h"
#include "datamodel/stored/parameters/NetParametresFen_ExportNotanet.h"
#include "datamodel/stored/parameters/NetParametresFen_GEP.h"
#include "datamodel/stored/parameters/NetParametresFen_Grille.h"
#include "datamodel/stored/parameters/NetParametresFen_Identite.h"
#include "datamodel/stored/parameters/NetParametresFen_Impression.h"
#include "datamodel/stored/parameters/NetParametresFen_Libelle.h"
#include "datamodel/stored/parameters/NetParametresFen_Monoposte.h"
#include "datamodel/stored/parameters/NetParametresFen_Notation.h"
#include "datamodel/stored/parameters/NetParametresFen_Previsionnel.h"
#include "datamodel/stored/parameters/NetParametresFen_Propriete.h"
#include "datamodel/stored/parameters/NetParametresFen_Ressources.h"
#include "datamodel/stored/parameters/NetParametresFen_Site.h"
#include "datamodel/stored/parameters/NetParametresFen_Statistiques.h"
#include "datamodel/stored/parameters/NetParametresFen_TachesAuto.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"
#include "invocation/basefile/GenresCommandesModification.h"

namespace {
std::vector<Byte> PremiereVersionParametres(Byte AProduit)
{
  if (AProduit == pbORVO)
    return {16, 0, 0, 0};
  if (AProduit == pbDalmire)
    return {11, 0, 0, 0};
  return {};
}
} // namespace

TNetDonneeParametresBaseFen::TNetDonneeParametresBaseFen(const Intf<IInfosNetBase>& ABase,
                                                         const TypeContexteNetParametres& AContexte,
                                                         const TypeBlocsParametresFen& ABlocs)
  : TCustomNetDonnee(ABase, cNomDonneeParametresBase, PremiereVersionParametres(AContexte.ProduitOrigine)),
    FContexte(AContexte), FBlocs(ABlocs)
{
}

TNetDonneeParametresBaseFen::~TNetDonneeParametresBaseFen()
{
  for (auto& [tag, serialiseur] : FSerialiseurs)
    Liberer(serialiseur);
  Liberer(FSerialiseurEditionEnseignant);
}

void TNetDonneeParametresBaseFen::SetSerialiseurEditionEnseignant(TNetParametresBase* ASerialiseur)
{
  if (ASerialiseur != FSerialiseurEditionEnseignant)
    Liberer(FSerialiseurEditionEnseignant);
  FSerialiseurEditionEnseignant = ASerialiseur;
}

void TNetDonneeParametresBaseFen::Ajouter(TNetParametresBase* ASerialiseur)
{
  if (!ASerialiseur)
    return;
  TNetParametresBase*& place = FSerialiseurs[AnsiUpperCase(ASerialiseur->Tag())];
  if (place != ASerialiseur)
    Liberer(place);
  place = ASerialiseur;
}

TNetParametresBase* TNetDonneeParametresBaseFen::Serialiseur(StringView ATag) const
{
  const auto it = FSerialiseurs.find(AnsiUpperCase(ATag));
  return it == FSerialiseurs.end() ? nullptr : it->second;
}

void TNetDonneeParametresBaseFen::CreerSerialiseurs()
{
  const TypeContexteNetParametres& c = FContexte;
  const TypeBlocsParametresFen& b = FBlocs;
  auto creer = [this, &c, &b]<class S, class B>(B* ABloc) {
    if (ABloc)
      Ajouter(Creer<S>(c, b, ABloc));
  };
  creer.operator()<TNetParametresAbsenceEleve>(b.AbsenceEleve);
  creer.operator()<TNetParametresBrevet>(b.Brevet);
  creer.operator()<TNetParametresContact>(b.Contact);
  creer.operator()<TNetParametresDEP>(b.DEP);
  creer.operator()<TNetParametresExportNotanet>(b.ExportNotanet);
  creer.operator()<TNetParametresGEP>(b.GEP);
  creer.operator()<TNetParametresGrille>(b.Grille);
  creer.operator()<TNetParametresAnnee>(b.Annee);
  creer.operator()<TNetParametresCalculateur>(b.Calculateur);
  creer.operator()<TNetParametresConfiguration>(b.Configuration);
  creer.operator()<TNetParametresIdentite>(b.Identite);
  creer.operator()<TNetParametresImpression>(b.Impression);
  creer.operator()<TNetParametresLibelle>(b.Libelle);
  creer.operator()<TNetParametresMonoposte>(b.Monoposte);
  creer.operator()<TNetParametresNotation>(b.Notation);
  creer.operator()<TNetParametresPrevisionnel>(b.Previsionnel);
  creer.operator()<TNetParametresPropriete>(b.Propriete);
  creer.operator()<TNetParametresRessources>(b.Ressources);
  creer.operator()<TNetParametresSite>(b.Site);
  creer.operator()<TNetParametresStatistiques>(b.Statistiques);
  creer.operator()<TNetParametresTachesAuto>(b.TachesAuto);
}

void TNetDonneeParametresBaseFen::AppliquerCommande(TCommandeModification* ACommande, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  auto* commande = dynamic_cast<TCommandeModificationParametreBase*>(ACommande);
  if (!commande)
    return;
  TNetParametresBase* serialiseur = Serialiseur(commande->NomParametres());
  if (!serialiseur && FSerialiseurEditionEnseignant &&
      ComparerChaines(FSerialiseurEditionEnseignant->Tag(), commande->NomParametres(), ocIgnorerCasse) == 0)
    serialiseur = FSerialiseurEditionEnseignant;
  if (!serialiseur)
  {
    AErreur = Intf<IErreur>(Creer<TErreur>(Format(RS_BlocParametresInconnu_S, {commande->NomParametres()})));
    return;
  }
  commande->AppliquerAuBloc(*serialiseur->Bloc());
}

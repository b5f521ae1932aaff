#include "selftest/ecoles/BaseEcole.h"

#include "datamodel/schoolbase/ArticlesInitiauxBaseXiFen.h"
#include "datamodel/stored/schoolbase/FichierNetBaseFen.h"
#include "datamodel/stored/schoolbase/InstanciateurNetBaseFenLocal.h"
#include "foundation/runtime/Flux.h"
#include "foundation/runtime/Format.h"
#include "foundation/typed/CustomParametre.h"
#include "invocation/basedisk/InstanciateurNetBase.h"
#include "invocation/basefile/GenresCommandesModification.h"
#include "invocation/basefile/LectureEcritureCommandesModifications.h"
#include "invocation/basefile/NetFormatters_Fen.h"
#include "invocation/basefile/NetXi.h"
#include "invocation/results/NetResultat.h"
#include "invocation/results/Resultat.h"
#include "platform/xml/DocumentXML.h"
#include "selftest/correspondence/CorrespondanceAbstraiteGenerateur.h"
#include "selftest/correspondence/GenerateurCorrespondanceORVO.h"

namespace {

// The normal reading, placements left out.
class TGenerateurBaseEcole : public TGenerateurCorrespondanceORVO
{
  XI_DECLARER_CLASSE(TGenerateurBaseEcole, TGenerateurCorrespondanceORVO)

public:
  using TGenerateurCorrespondanceORVO::TGenerateurCorrespondanceORVO;

  Possede<TCorrespondanceBaseXML> GenererLectureNormale() override
  {
    return CreerPossede<TCorrespondanceBaseXMLORVO>(ParametresBaseEcole());
  }
};

void VerifierErreurEcole(const Intf<IErreur>& AErreur, const String& AFichier)
{
  if (AErreur)
    throw EOSError(Format(RS_EcoleBaseFichier_S_S, {AFichier, FormaterResultatAvecDetail(Intf<IResultat>(AErreur))}));
}

} // namespace

void InitialiserBasesEcole()
{
  InitialiserResultat();
  InitialiserNetResultat();
  InitialiserCustomParametre();
  InitialiserCommandesModification();
  InitialiserLectureEcritureCommandes();
  InitialiserNetXi();
}

const TypeVersion& VersionBasesEcole()
{
  static const TypeVersion version{{22, 0, 3, 7}, u"Ecoles"};
  return version;
}

TypeParametresXML ParametresBaseEcole()
{
  TypeParametresXML p = TGenerateurCorrespondanceORVO::ParametresLectureNormale();
  p.Exclure(TypeParametreCreationXML::AvecPlace);
  return p;
}

TBaseEcole::TBaseEcole()
  : FInstanciateur(Creer<TInstanciateurNetBaseFenLocal>()), FBase(CreerPossede<TBaseXiFen>()),
    FNetBase(CreerPossede<TNetBaseFen>(nullptr, Intf<IPersonnalisationNetBase>(FInstanciateur), 0, FBase.get())),
    FServices(FBase.get()), FAcces(FBase.get())
{
  FNetBase->SetVersionApplication(VersionBasesEcole());
  DeclarerArticlesInitiauxBaseXiFen(*FBase);
}

TBaseEcole::~TBaseEcole()
{
  // The base object goes before the base it serialises.
  FNetBase.reset();
}

Cardinal TBaseEcole::CreerDepuisXML(const std::string& ADocument, const String& AFichier)
{
  Intf<IErreur> erreur;
  FNetBase->Creer(AFichier, erreur);
  VerifierErreurEcole(erreur, AFichier);
  TMemoryStream flux;
  flux.WriteBuffer(ADocument.data(), static_cast<Int64>(ADocument.size()));
  flux.SetPosition(0);
  TGenerateurBaseEcole generateur(&FAcces);
  if (!CreerBaseDepuisXML(flux, AFichier, generateur, &FEcriture))
    throw EConvertError(String(RS_EcoleDescriptionRefusee));
  Enregistrer();
  // Read by the description already: the document is well formed.
  TDocumentXML document;
  document.ChargerTexte(ADocument);
  Cardinal placements = 0;
  for (TNoeudXML e : document.Racine().Enfants())
    if (e.Nom() == u"PlaceCours" || e.Nom() == u"PlaceCoursFils")
      ++placements;
  return placements;
}

void TBaseEcole::Ouvrir(const String& AFichier)
{
  Intf<IErreur> erreur;
  FNetBase->Ouvrir(AFichier, {}, erreur);
  VerifierErreurEcole(erreur, AFichier);
}

void TBaseEcole::Enregistrer()
{
  Intf<IErreur> erreur;
  FNetBase->Enregistrer(erreur);
  VerifierErreurEcole(erreur, FNetBase->NomFichier());
}

void TBaseEcole::Fermer()
{
  FNetBase->Fermer();
}

std::string BilanBaseEcole(TBaseXiFen& ABase)
{
  auto sans = [](Integer ANombre, Cardinal AProtege) { return ANombre - (AProtege != 0 ? 1 : 0); };
  const std::pair<const char*, Integer> lignes[] = {
    {"classes", sans(ABase.Classe->NbArticles(), ABase.Classe->ClasseVide())},
    {"partitions", ABase.Partition->NbArticles()},
    {"parties de classe", sans(ABase.PartieDeClasse->NbArticles(), ABase.PartieDeClasse->PartieVide())},
    {"groupes", sans(ABase.Groupe->NbArticles(), ABase.Groupe->GroupeVide())},
    {"matières", sans(ABase.Matiere->NbArticles(), ABase.Matiere->MatiereVide())},
    {"disciplines", ABase.Discipline->NbArticles()},
    {"professeurs", ABase.Professeur->NombreProfesseursReels()},
    {"salles", sans(ABase.Salle->NbArticles(), ABase.Salle->SalleVide())},
    {"sites", ABase.Site->NbArticles()},
    {"calendriers", ABase.Calendrier->NbArticles()},
    {"disponibilités", ABase.Disponibilite->NbArticles()},
    {"cours", ABase.Cours->NbArticles()},
  };
  std::string texte;
  for (const auto& [nom, nombre] : lignes)
    texte += std::string(nom) + " : " + std::to_string(nombre) + "\n";
  return texte;
}

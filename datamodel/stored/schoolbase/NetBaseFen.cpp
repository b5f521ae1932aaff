#include "datamodel/stored/schoolbase/NetBaseFen.h"

#include "datamodel/stored/parameters/NetParametresFen_Propriete.h"
#include "datamodel/stored/schoolbase/CarteIdentiteBaseFen.h"
#include "datamodel/stored/schoolbase/NetDonneeNotification.h"
#include "datamodel/stored/schoolbase/NetParametresFen_Quorvel.h"
#include "datamodel/stored/tables/InstanciateursTablesStockees.h"
#include "foundation/runtime/DateHeure.h"
#include "foundation/runtime/Format.h"
#include "invocation/basedisk/ListeNetBases.h"

namespace {

Boolean ToujoursBaseFen(Byte, const TypeVersion&)
{
  return true;
}

// Older versions of both sibling products created rows with an empty label.
Boolean ArticlesVidesObsoletesBaseFen(Byte AProduit, const TypeVersion& AVersion)
{
  return (AProduit == pbORVO || AProduit == pbDalmire) && AVersion < TypeVersion{16};
}

// Open student absences can only be in a base whose absences table is read.
Boolean AbsencesOuvertesPossiblesBaseFen(Byte, const TypeVersion&)
{
  return TBaseXiFen::ClasseTableDIndex(ptfAbsenceEleve) != nullptr;
}

Boolean SousItemB2IBaseFen(Byte AProduit, const TypeVersion& AVersion)
{
  return AProduit == pbDalmire && AVersion < TypeVersion{12, 0, 0, 11};
}

Boolean Brevet2012BaseFen(Byte AProduit, const TypeVersion& AVersion)
{
  return AProduit == pbDalmire && AVersion < TypeVersion{22};
}

Boolean PhotosAvant22BaseFen(Byte, const TypeVersion& AVersion)
{
  return AVersion < TypeVersion{22, 0, 0, 0};
}

// None is built yet: each needs the services of the school base (and the
// photos, the external files' folders).
const TypeConvertisseurBaseFen cConvertisseursBaseFen[] = {
  {u"SuppressionArticlesVidesObsoletes", &ToujoursBaseFen, &ArticlesVidesObsoletesBaseFen, nullptr},
  {u"ConvertisseurGestionAbsenceEleveOuverte", &ToujoursBaseFen, &AbsencesOuvertesPossiblesBaseFen, nullptr},
  {u"SousItemB2ISelonConsignesNov2010", &SousItemB2IBaseFen, nullptr, nullptr},
  {u"MiseAJourBrevet2012", &Brevet2012BaseFen, nullptr, nullptr},
  {u"CreerFichiersExternesPourPhotosAvant22_0_0", &PhotosAvant22BaseFen, nullptr, nullptr},
};

} // namespace

TNetBaseFen::TNetBaseFen(void* AProprietaire, const Intf<IPersonnalisationNetBase>& APersonnalisation,
                         Cardinal AOptions, TBaseXiFen* ABase)
  : TNetBase(AProprietaire, APersonnalisation, AOptions, ABase), FBaseFen(ABase)
{
}

std::span<const TypeInstanciateurStocke* const> TNetBaseFen::InstanciateursTables() const
{
  return InstanciateursTablesStockees();
}

TNetDonneeParametresBaseFen* TNetBaseFen::NetParametres() const
{
  return dynamic_cast<TNetDonneeParametresBaseFen*>(GetNetDonneeParNomExact(cNomDonneeParametresBase));
}

TNetXi* TNetBaseFen::NetTableDe(TClass ATable) const
{
  for (const TypeInstanciateurStocke* instanciateur : InstanciateursTables())
    if (instanciateur->ClasseTable == ATable)
      return dynamic_cast<TNetXi*>(GetNetDonneeParNomExact(instanciateur->Tag));
  return nullptr;
}

TNetDonneeNotification* TNetBaseFen::NetNotifications() const
{
  return dynamic_cast<TNetDonneeNotification*>(GetNetDonneeParNomExact(cNomDonneeNotifications));
}

TNetBaseFen* TNetBaseFen::NetBaseFenDeNumero(Integer AIndice)
{
  TNetBase* base = NetBaseParIndice(AIndice);
  if (!base)
    return nullptr;
  auto* baseFen = dynamic_cast<TNetBaseFen*>(base);
  if (!baseFen)
    throw EInvalidCast(String(RS_TranstypageIncorrect));
  return baseFen;
}

std::span<const TypeConvertisseurBaseFen> TNetBaseFen::DeclarationConvertisseurs()
{
  return cConvertisseursBaseFen;
}

std::vector<String> TNetBaseFen::ConvertisseursRequis(Byte AProduit, const TypeVersion& AVersionFichier)
{
  std::vector<String> noms;
  for (const TypeConvertisseurBaseFen& c : DeclarationConvertisseurs())
    if (c.Requis(AProduit, AVersionFichier))
      noms.emplace_back(c.Nom);
  return noms;
}

void TNetBaseFen::CreerNetParametres()
{
  TNetBase::CreerNetParametres();
  TypeContexteNetParametres contexte;
  contexte.ProduitOrigine = CodeProduit();
  contexte.VersionBase = Version();
  contexte.Options = GetOptions();
  contexte.NomFichier = NomFichier();
  const TBaseXiFen& b = *FBaseFen;
  const TypeBlocsParametresFen blocs{.Propriete = b.ParametresPropriete,
                                     .Grille = b.ParametresGrille,
                                     .Annee = b.ParametresAnnee,
                                     .Libelle = b.ParametresLibelle,
                                     .Configuration = b.ParametresConfiguration,
                                     .Monoposte = b.ParametresMonoposte,
                                     .TachesAuto = b.ParametresTachesAuto,
                                     .Identite = b.ParametresIdentite,
                                     .Contact = b.ParametresContact,
                                     .Impression = b.ParametresImpression,
                                     .Site = b.ParametresSite,
                                     .Calculateur = b.ParametresCalculateur,
                                     .GEP = b.ParametresGEP,
                                     .Previsionnel = b.ParametresPrevisionnel,
                                     .Ressources = b.ParametresRessources,
                                     .Statistiques = b.ParametresStatistiques,
                                     .AbsenceEleve = b.ParametresAbsenceEleve,
                                     .Notation = b.ParametresNotation,
                                     .Brevet = b.ParametresBrevet,
                                     .ExportNotanet = b.ParametresExportNotanet,
                                     .DEP = b.ParametresDEP};
  auto* parametres = ::Creer<TNetDonneeParametresBaseFen>(InfosBase(), contexte, blocs);
  AjouterNetDonnee(parametres);
  parametres->CreerSerialiseurs();
  if (auto* propriete = parametres->SerialiseurDe<TNetParametresPropriete>(u"PROP"))
  {
    TBaseXiFen* base = FBaseFen;
    propriete->SetSourceCarte([base](const String& ANomBase, Boolean ASansDateEcriture) {
      return TCarteIdentiteBaseFen::TexteDeBase(*base, ANomBase, ASansDateEcriture, Now());
    });
  }
  if (FEditionEnseignant && b.ParametresQuorvel)
    parametres->SetSerialiseurEditionEnseignant(
      ::Creer<TNetParametresQuorvel>(parametres->Contexte(), b.ParametresQuorvel));
}

TypeContexteInstanciation TNetBaseFen::ContexteInstanciation()
{
  TypeContexteInstanciation contexte;
  contexte.Produit = CodeProduit();
  contexte.Version = Version();
  contexte.VersionFichier = VersionFichier();
  contexte.InfosBase = InfosBase();
  contexte.BaseXi = FBaseFen;
  contexte.Convertisseurs = Convertisseurs();
  contexte.CreerNetTable = [this](TClass ATable, const std::vector<Byte>& AMinimum,
                                  const std::function<TNetXi*(TXiClientServeur_*)>& ACreer) {
    return CreerNetTable(ATable, AMinimum, ACreer);
  };
  return contexte;
}

void TNetBaseFen::VerifierDisponibilites(const TypeContexteInstanciation& AContexte)
{
  for (const TypeInstanciateurStocke* instanciateur : InstanciateursTables())
    VerifierDisponibilite(*instanciateur, AContexte.Produit, AContexte.Version);
  // Converters run only on a base read from its own file (it then has a
  // dictionary).
  const TypeVersion& version = AContexte.VersionFichier;
  if (!AContexte.Convertisseurs || version.Numeros.empty())
    return;
  for (const TypeConvertisseurBaseFen& c : DeclarationConvertisseurs())
    if (!c.Creer && c.Requis(AContexte.Produit, version) && (!c.Utile || c.Utile(AContexte.Produit, version)))
      throw EExceptionLecteurIndisponible(
        Format(RS_ConvertisseurIndisponible_S_D_S, {String(c.Nom), Integer(AContexte.Produit), version.EnChaine()}));
}

void TNetBaseFen::EnregistrerConvertisseurs()
{
  TDictionnaireConvertisseurs* dictionnaire = Convertisseurs();
  const TypeVersion& version = VersionFichier();
  if (!dictionnaire || version.Numeros.empty())
    return;
  for (const TypeConvertisseurBaseFen& c : DeclarationConvertisseurs())
    if (c.Creer && c.Requis(CodeProduit(), version))
      dictionnaire->AjouterConvertisseur(c.Nom, c.Creer(FBaseFen, CodeProduit(), version));
}

void TNetBaseFen::CreerNetDonnees()
{
  const TypeContexteInstanciation contexte = ContexteInstanciation();
  // Before any section exists: a base that cannot be read whole is not
  // read at all.
  VerifierDisponibilites(contexte);
  TNetBase::CreerNetDonnees();
  for (const TypeInstanciateurStocke* instanciateur : InstanciateursTables())
    Instancier(*instanciateur, contexte);
  AjouterNetDonnee(::Creer<TNetDonneeNotification>(InfosBase(), nullptr, GetContexteSerialisation()));
  EnregistrerConvertisseurs();
}

void TNetBaseFen::TraiterApresLecture(Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  if (!AEtat(TypeEtatNetBase::enbDonneesAnciennes))
    return;
  String noms;
  for (TCustomNetDonnee* donnee : Fichier()->NetDonnees())
    if (dynamic_cast<TNetDonneeConservee*>(donnee))
      noms += (noms.empty() ? u"" : u", ") + donnee->NomDonnee();
  if (!noms.empty())
    throw EExceptionNet(Intf<IResultat>(::Creer<TErreur>(Format(RS_SectionsNonConvertibles_S, {noms}))));
}

TNetBase* TNetBaseFen::NouvelleCopie(Cardinal AOptions)
{
  auto* copie = ::Creer<TNetBaseFen>(Proprietaire(), Personnalisation(), AOptions, FBaseFen);
  copie->SetEditionEnseignant(FEditionEnseignant);
  return copie;
}

#include "invocation/basefile/NetDatabaseFormatter.h"

#include "invocation/basefile/CommandeModification.h"
#include "invocation/results/NetResultat.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace {

template <class E>
[[noreturn]] void LeverErreur(String AMessage)
{
  throw E(Intf<IResultat>(Creer<TErreur>(std::move(AMessage))));
}

} // namespace

ISupportNetFormatter& TNetDatabaseFormatter::Support()
{
  if (!FFichier)
    LeverErreur<EExceptionLectureStream>(RS_FormatterSansFichier);
  return *FFichier;
}

String TNetDatabaseFormatter::NomFichier()
{
  return FFichier ? FFichier->GetNomFichier() : String();
}

Boolean TNetDatabaseFormatter::TagSuivant(StringView ATag)
{
  TStream* flux = GetFlux();
  const Int64 position = flux->GetPosition();
  FDebutTag = position;
  const Boolean exceptions = GetExceptionsSurErreur();
  SetExceptionsSurErreur(false);
  String tag;
  Integer lu = -1;
  try
  {
    lu = LireString(tag);
  }
  catch (...)
  {
    SetExceptionsSurErreur(exceptions);
    throw;
  }
  SetExceptionsSurErreur(exceptions);
  if (lu >= 0 && tag == ATag)
    return true;
  flux->SetPosition(position);
  return false;
}

Integer TNetDatabaseFormatter::LireTailleSection(const String& AMessage)
{
  Integer taille = 0;
  if (GetFlux()->Restant() < 4)
    LeverErreur<EExceptionLectureStream>(AMessage);
  LireLongInt(taille);
  // A size the file cannot hold is garbage: never a length to skip or read.
  if (taille < 0 || taille > GetFlux()->Restant())
    LeverErreur<EExceptionLectureStream>(AMessage);
  return taille;
}

template <class F>
void TNetDatabaseFormatter::EcrireSectionDimensionnee(StringView ANomSection, F&& AEcrire)
{
  TStream* flux = GetFlux();
  const Int64 placeholder = flux->GetPosition();
  const auto patcher = [&] {
    const Int64 fin = flux->GetPosition();
    const Int64 taille = fin - placeholder - 4;
    if (taille > std::numeric_limits<Integer>::max())
      LeverErreur<EExceptionEcritureFichier>(Format(RS_SectionTropGrande_S, {String(ANomSection)}));
    flux->SetPosition(placeholder);
    try
    {
      EcrireLongInt(static_cast<Integer>(taille));
    }
    catch (const EFilerError&)
    {
      LeverErreur<EExceptionEcritureFichier>(Format(RS_EcritureFichierImpossible_S, {NomFichier()}));
    }
    flux->Seek(0, TSeekOrigin::soEnd);
  };
  try
  {
    EcrireLongInt(0);
  }
  catch (const EFilerError&)
  {
    LeverErreur<EExceptionEcritureFichier>(Format(RS_EcritureFichierImpossible_S, {NomFichier()}));
  }
  try
  {
    AEcrire();
  }
  catch (...)
  {
    patcher();
    throw;
  }
  patcher();
}

// --- Writing ---

void TNetDatabaseFormatter::EcrireEnteteFichier(Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  ISupportNetFormatter& support = Support();
  try
  {
    FEnteteFichier = TypeEnteteNetFichier{};
    FEnteteFichier.Signature = FClasse->SignatureFichier;
    FEnteteFichier.VersionFichier = 1;
    FEnteteFichier.SousVersionFichier = 1;
    FEnteteFichier.VersionBase = TypeNetVersion::DepuisVersion(support.GetVersionEcriture());
    const auto octets = FEnteteFichier.Encoder();
    EcrireDonnees(octets.data(), TypeEnteteNetFichier::Taille);
    if (FClasse->GestionEnteteNetBase)
    {
      FEnteteBase = TypeEnteteNetBase{};
      FEnteteBase.NombreNetDonnees = support.GetNombreNetDonnees();
      FEnteteBase.IdentifiantBase = support.GetIdentifiant().substr(0, TypeEnteteNetBase::LongueurIdentifiant);
      const auto base = FEnteteBase.Encoder();
      EcrireDonnees(base.data(), TypeEnteteNetBase::Taille);
    }
    EcrireString(cTagParametres);
  }
  catch (const EFilerError&)
  {
    LeverErreur<EExceptionEcritureFichier>(Format(RS_EcritureFichierImpossible_S, {NomFichier()}));
  }
  EcrireSectionDimensionnee(cTagParametres, [&] { support.EcrireParametres(CommeFormatter(), AErreur); });
}

void TNetDatabaseFormatter::EcrireNetDonnee(TCustomNetDonnee* ADonnee, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  try
  {
    EcrireString(cTagNetDonnee);
    EcrireString(ADonnee->NomDonnee());
    EcrireString(ADonnee->NomClasseDansFichier());
  }
  catch (const EFilerError&)
  {
    LeverErreur<EExceptionEcritureFichier>(Format(RS_EcritureFichierImpossible_S, {NomFichier()}));
  }
  EcrireSectionDimensionnee(ADonnee->NomDonnee(), [&] {
    try
    {
      EcrireContenu(&TFSComplet::InfoFormat, ADonnee, CommeFormatter());
    }
    catch (EExceptionSerializationNetDonnee& e)
    {
      // The section failed, not the file: its error is the section's.
      AErreur = e.GetResultat().Query<IErreur>();
      if (!AErreur)
        AErreur = Intf<IErreur>(Creer<TErreur>(e.Message()));
    }
  });
}

void TNetDatabaseFormatter::EcrireCommande(TCommandeModification* ACommande, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  try
  {
    GetFlux()->Seek(0, TSeekOrigin::soEnd);
    EcrireString(cTagCommande);
    EcrireSectionDimensionnee(cTagCommande, [&] {
      EcrireObjet(Intf<IInterface>(ACommande->InterfaceDeBase()), &TFSFichierCommandes::InfoFormat);
    });
  }
  catch (const EExceptionEcritureCommande&)
  {
    throw;
  }
  catch (const Exception& e)
  {
    LeverErreur<EExceptionEcritureCommande>(Format(RS_EcritureCommandeImpossible_S, {NomFichier(), e.Message()}));
  }
}

// --- Reading ---

void TNetDatabaseFormatter::LireEnteteFichier(Intf<IErreur>& AErreur)
{
  LireEnteteFichier(nullptr, AErreur);
}

void TNetDatabaseFormatter::LireEnteteFichier(TConstructeurSquelette* AConstructeur, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  ISupportNetFormatter* support = AConstructeur ? nullptr : &Support();
  const String erreurChargement = Format(RS_LireEnteteFichierErreurChargement_S, {NomFichier()});
  TStream* flux = GetFlux();
  FNombreNetDonneesLues = 0;
  FEnteteLue = false;

  Byte octets[TypeEnteteNetFichier::Taille];
  if (flux->Restant() < TypeEnteteNetFichier::Taille)
    LeverErreur<EExceptionLectureStream>(erreurChargement);
  LireDonnees(octets, TypeEnteteNetFichier::Taille);
  FEnteteFichier = TypeEnteteNetFichier::Decoder(octets);

  FEnteteBase = TypeEnteteNetBase{};
  Byte base[TypeEnteteNetBase::Taille] = {};
  Integer tailleBase = 0;
  if (FClasse->GestionEnteteNetBase)
  {
    if (FEnteteFichier.VersionFichier == 1 && FEnteteFichier.SousVersionFichier == 0)
    {
      // The first layout: a count and no identifier.
      if (flux->Restant() < 4)
        LeverErreur<EExceptionLectureStream>(erreurChargement);
      LireLongInt(FEnteteBase.NombreNetDonnees);
      std::memcpy(base, &FEnteteBase.NombreNetDonnees, 4);
      tailleBase = 4;
    }
    else
    {
      if (flux->Restant() < TypeEnteteNetBase::Taille)
        LeverErreur<EExceptionLectureStream>(erreurChargement);
      LireDonnees(base, TypeEnteteNetBase::Taille);
      FEnteteBase = TypeEnteteNetBase::Decoder(base);
      tailleBase = TypeEnteteNetBase::Taille;
    }
    if (support)
      support->SetIdentifiant(FEnteteBase.IdentifiantBase);
  }
  FEnteteLue = true;
  if (support)
    support->EnteteLue(FEnteteFichier.VersionBase.VersVersion());
  else
    AConstructeur->GererEnteteFichier(this, octets, FClasse->GestionEnteteNetBase, tailleBase ? base : nullptr,
                                      tailleBase);

  if (!TagSuivant(cTagParametres))
    LeverErreur<EExceptionLectureStream>(erreurChargement);
  const Int64 debutTag = FDebutTag;
  const Integer taille = LireTailleSection(erreurChargement);
  const Int64 debut = flux->GetPosition();
  if (support)
    support->LireParametres(CommeFormatter(), AErreur);
  else
    flux->Seek(taille, TSeekOrigin::soCurrent);
  if (flux->GetPosition() - debut != taille)
    LeverErreur<EExceptionLectureStream>(erreurChargement);
  if (AConstructeur)
    AConstructeur->GererParametresBase(this, taille, flux->GetPosition() - debut, debutTag);
}

Boolean TNetDatabaseFormatter::ExisteNetDonneeSuivante()
{
  if (TagSuivant(cTagNetDonnee))
    return true;
  // Fewer sections than the header announced: some were lost. More is
  // accepted (a section added since the count was written).
  if (FClasse->GestionEnteteNetBase && FEnteteLue && FNombreNetDonneesLues < FEnteteBase.NombreNetDonnees)
    LeverErreur<EExceptionLectureStream>(RS_NombreTablesLuesInferieur);
  return false;
}

void TNetDatabaseFormatter::LireNetDonnee(TCustomNetDonnee*& ADonnee, Intf<IErreur>& AErreur)
{
  LireNetDonnee(nullptr, ADonnee, AErreur);
}

void TNetDatabaseFormatter::LireNetDonnee(TConstructeurSquelette* AConstructeur, TCustomNetDonnee*& ADonnee,
                                          Intf<IErreur>& AErreur)
{
  ADonnee = nullptr;
  AErreur = nullptr;
  const Int64 debutTag = FDebutTag;
  TStream* flux = GetFlux();
  String nomDonnee;
  String nomClasse;
  LireString(nomDonnee);
  LireString(nomClasse);
  const String erreurTaille = Format(RS_DifferenceTailleNetDonnee_S, {nomDonnee});
  if (flux->Restant() < 4)
    LeverErreur<EExceptionLectureStream>(erreurTaille);
  Integer taille = 0;
  LireLongInt(taille);
  if (taille < 0 || taille > flux->Restant())
    LeverErreur<EExceptionLectureStream>(Format(RS_TailleNetDonneeHorsFichier_S_D, {nomDonnee, taille}));
  const Int64 debut = flux->GetPosition();
  if (AConstructeur)
  {
    flux->Seek(taille, TSeekOrigin::soCurrent);
    ++FNombreNetDonneesLues;
    AConstructeur->GererNetDonnee(this, nomDonnee, taille, flux->GetPosition() - debut, debutTag);
    return;
  }

  ISupportNetFormatter& support = Support();
  const TypeVersion version = FEnteteLue ? FEnteteFichier.VersionBase.VersVersion() : support.GetVersionFichier();
  TCustomNetDonnee* donnee = support.GetNetDonneeParNom(TraduireNomNetDonnee(nomDonnee, version));
  if (donnee)
  {
    try
    {
      LireContenu(&TFSComplet::InfoFormat, donnee, CommeFormatter());
    }
    catch (EExceptionDeserializationNetDonnee& e)
    {
      AErreur = e.GetResultat().Query<IErreur>();
      if (!AErreur)
        AErreur = Intf<IErreur>(Creer<TErreur>(e.Message()));
    }
    ADonnee = donnee;
  }
  else
  {
    // Nobody reads it here: kept as its bytes, so that saving the base
    // writes it back instead of losing it.
    std::vector<Byte> octets(static_cast<std::size_t>(taille));
    if (taille > 0)
      LireDonnees(octets.data(), taille);
    auto* conservee = Creer<TNetDonneeConservee>(nomDonnee, nomClasse, std::move(octets));
    support.ConserverNetDonnee(conservee);
    ADonnee = conservee;
    AErreur = Intf<IErreur>(Creer<TErreur>(Format(RS_NetDonneeInconnue_S, {nomDonnee})));
  }
  ++FNombreNetDonneesLues;
  if (flux->GetPosition() - debut != taille)
    LeverErreur<EExceptionLectureStream>(erreurTaille);
}

Boolean TNetDatabaseFormatter::ExisteCommandeSuivante()
{
  return TagSuivant(cTagCommande);
}

void TNetDatabaseFormatter::LireCommande(TCommandeModification*& ACommande, Intf<IErreur>& AErreur)
{
  LireCommande(nullptr, ACommande, AErreur);
}

void TNetDatabaseFormatter::LireCommande(TConstructeurSquelette* AConstructeur, TCommandeModification*& ACommande,
                                         Intf<IErreur>& AErreur)
{
  ACommande = nullptr;
  AErreur = nullptr;
  const Int64 debutTag = FDebutTag;
  const String erreurChargement = Format(RS_LireCommandeErreurChargement_S, {NomFichier()});
  TStream* flux = GetFlux();
  const Integer taille = LireTailleSection(erreurChargement);
  const Int64 debut = flux->GetPosition();
  if (AConstructeur)
  {
    flux->Seek(taille, TSeekOrigin::soCurrent);
    AConstructeur->GererCommande(this, taille, flux->GetPosition() - debut, debutTag);
    return;
  }
  TObject* objet = LireInstance(&TFSFichierCommandes::InfoFormat);
  auto* commande = dynamic_cast<TCommandeModification*>(objet);
  if (!commande || flux->GetPosition() - debut != taille)
  {
    Liberer(objet);
    LeverErreur<EExceptionLectureStream>(erreurChargement);
  }
  ACommande = commande;
}

// --- Aliases ---

Integer TNetDatabaseFormatter::EcrireMetaInfo(const Intf<IMetaInfo>& AMetaInfo)
{
  if (Intf<IAvecAliasCommande> avecAlias = AMetaInfo ? AMetaInfo.Query<IAvecAliasCommande>() : nullptr)
    if (Intf<IMetaInfo> alias = avecAlias->GetAlias())
      return inherited::EcrireMetaInfo(alias);
  return inherited::EcrireMetaInfo(AMetaInfo);
}

Integer TNetDatabaseFormatter::LireMetaInfo(Intf<IMetaInfo>& AMetaInfo)
{
  const Integer lu = inherited::LireMetaInfo(AMetaInfo);
  if (lu >= 0)
    AMetaInfo = MetaInfoLue(AMetaInfo);
  return lu;
}

// --- Skeletons ---

Boolean TNetDatabaseFormatter::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<INetFormatterMonoFichier>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

TSqueletteNetFichier* TNetDatabaseFormatter::ConstruireSquelette(const Intf<IDecoupeurDonneesBrutes>& ADecoupeur)
{
  TStream* flux = GetFlux();
  TGardePositionFlux garde(flux);
  Possede<TSqueletteNetFichier> squelette = CreerPossede<TSqueletteNetFichier>();
  flux->SetPosition(0);
  Intf<IErreur> erreur;
  LireEnteteFichier(squelette.get(), erreur);
  while (ExisteNetDonneeSuivante())
  {
    TCustomNetDonnee* donnee = nullptr;
    LireNetDonnee(squelette.get(), donnee, erreur);
  }
  while (ExisteCommandeSuivante())
  {
    TCommandeModification* commande = nullptr;
    LireCommande(squelette.get(), commande, erreur);
  }
  if (ADecoupeur)
    for (const TypeElementSquelette& element : squelette->Elements())
    {
      flux->SetPosition(element.Debut);
      ADecoupeur->DecouperElement(element, flux);
    }
  return squelette.release();
}

void TNetDatabaseFormatter::CopierElementsSquelette(const TSqueletteNetFichier& ASquelette, IBinaryFormatter& ACible,
                                                    Cardinal AGenres, const std::vector<String>& AExclues)
{
  const auto choisi = [&](TypeGenreElementSquelette AGenre) {
    return AGenres == 0 || (AGenres & GenreSquelette(AGenre));
  };
  const auto exclue = [&](const TypeElementSquelette& AElement) {
    return AElement.Genre == TypeGenreElementSquelette::GES_NetDonnee &&
           std::find(AExclues.begin(), AExclues.end(), AElement.Nom) != AExclues.end();
  };
  const auto ecrire = [&](const void* AOctets, Integer ANombre) {
    if (ANombre > 0 && ACible.EcrireDonnees(AOctets, ANombre) != ANombre)
      LeverErreur<EExceptionEcritureFichier>(Format(RS_EcritureFichierImpossible_S, {NomFichier()}));
  };
  TStream* flux = GetFlux();
  TGardePositionFlux garde(flux);
  try
  {
    if (choisi(TypeGenreElementSquelette::GES_EnteteNetFichier))
      ecrire(ASquelette.EnteteFichier().data(), TypeEnteteNetFichier::Taille);
    if (choisi(TypeGenreElementSquelette::GES_EnteteNetBase) && ASquelette.GestionEnteteNetBase() &&
        ASquelette.EnteteBase().size() >= 4)
    {
      // The count of the sections actually copied: a name left out that
      // names no section of the file must not lower it.
      Integer nombre = 0;
      for (const TypeElementSquelette& e : ASquelette.Elements())
        if (e.Genre == TypeGenreElementSquelette::GES_NetDonnee && !exclue(e))
          ++nombre;
      std::vector<Byte> base = ASquelette.EnteteBase();
      std::memcpy(base.data(), &nombre, 4);
      ecrire(base.data(), static_cast<Integer>(base.size()));
    }
    std::vector<Byte> tampon;
    for (const TypeElementSquelette& e : ASquelette.Elements())
    {
      if (e.Genre == TypeGenreElementSquelette::GES_EnteteNetFichier ||
          e.Genre == TypeGenreElementSquelette::GES_EnteteNetBase || !choisi(e.Genre) || exclue(e))
        continue;
      const Int64 longueur = e.Fin - e.Debut;
      if (longueur < 0 || longueur > std::numeric_limits<Integer>::max())
        LeverErreur<EExceptionEcritureFichier>(Format(RS_EcritureFichierImpossible_S, {NomFichier()}));
      tampon.resize(static_cast<std::size_t>(longueur));
      flux->SetPosition(e.Debut);
      if (longueur > 0 && flux->Read(tampon.data(), longueur) != longueur)
        LeverErreur<EExceptionEcritureFichier>(Format(RS_EcritureIncompleteSquelette_S, {NomFichier()}));
      ecrire(tampon.data(), static_cast<Integer>(longueur));
    }
  }
  catch (const EFilerError&)
  {
    LeverErreur<EExceptionEcritureFichier>(Format(RS_EcritureFichierImpossible_S, {NomFichier()}));
  }
}

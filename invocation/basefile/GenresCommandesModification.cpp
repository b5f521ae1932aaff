#include "invocation/basefile/GenresCommandesModification.h"

#include "foundation/runtime/Format.h"
#include "invocation/basefile/NetXi.h"
#include "invocation/formats/BinaryFormatter.h"

namespace {
void VerifierEcriture(Integer AResultat)
{
  if (AResultat < 0)
    throw EWriteError(RS_ErreurEcritureFlux);
}

void VerifierLecture(Integer AResultat)
{
  if (AResultat < 0)
    throw EReadError(RS_ErreurLectureFlux);
}

Intf<IBinaryFormatter> FormatterBinaire(const Intf<IFormatter>& AFormatter)
{
  Intf<IBinaryFormatter> binaire = AFormatter.Query<IBinaryFormatter>();
  if (!binaire)
    throw EInvalidOperation(RS_FormatterSansFlux);
  return binaire;
}

// A formatter of the same encoding over a stream of its own, raising on
// every short read or write.
Possede<TBinaryFormatter> FormatterInterne(const Intf<IFormatter>& AFormatter, TStream* AFlux)
{
  return CreerPossede<TBinaryFormatter>(AFormatter->GetEncodage(), true, AFlux, false);
}
} // namespace

// --- "MA" ---

TCommandeModificationArticle::TCommandeModificationArticle(Boolean ALibererSurZero)
  : TCommandeModification(ALibererSurZero)
{
}

TCommandeModificationArticle::~TCommandeModificationArticle()
{
  LibererArticle();
}

Intf<IMetaInfo> TCommandeModificationArticle::DeclarerCommande()
{
  return DeclarerAliasCommande(DeclarerMetaInfoClasse(), cGuidAlias, cAlias);
}

void TCommandeModificationArticle::LibererArticle()
{
  if (FArticle && FSerialisateur)
    FSerialisateur->DetruireConteneur(FArticle, true);
  FArticle = nullptr;
  FSerialisateur = nullptr;
}

TNetXi& TCommandeModificationArticle::NetXiVerifie()
{
  auto* netXi = dynamic_cast<TNetXi*>(NetDonnee());
  if (!netXi)
    throw EInvalidCast(Format(RS_CommandeNonArticle_S, {NetDonnee() ? NetDonnee()->NomDonnee() : String()}));
  return *netXi;
}

void TCommandeModificationArticle::Preparer(TNetXi* ANetXi, Integer AOperation, Cardinal ANumero)
{
  LibererArticle();
  FFluxArticle.reset();
  SetNetDonnee(ANetXi);
  TNetXi& netXi = NetXiVerifie();
  FOperation = AOperation;
  FSerialisateur = netXi.Serialisateur();
  FArticle = FSerialisateur->CreerConteneur(netXi.ClassName());
  netXi.PreparerStockageArticle(ANumero, FIdent, FArticle);
}

TConteneurParametre* TCommandeModificationArticle::Article()
{
  if (FArticle)
    return FArticle;
  if (!FFluxArticle)
    throw EInvalidOperation(RS_ArticleCommandeMalForme);
  TNetXi& netXi = NetXiVerifie();
  Intf<ISerialisateurParametre> serialisateur = netXi.Serialisateur();
  TConteneurParametre* article = serialisateur->CreerConteneur(netXi.ClassName());
  try
  {
    FFluxArticle->SetPosition(0);
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(FEncodage ? FEncodage : TEncoding::UTF8(), true,
                                                                 FFluxArticle.get(), false);
    Intf<IFormatter> formatter(static_cast<IFormatter*>(f.get()));
    Cardinal ident = 0;
    Integer taille = 0;
    VerifierLecture(formatter->LireCardinal(ident));
    // The size is the writer's: the stored record tells its own length.
    VerifierLecture(formatter->LireInteger(taille));
    netXi.LireEnregistrement(formatter, article);
    // Bytes left over mean the record was not read as it was written.
    if (FFluxArticle->GetPosition() != FFluxArticle->GetSize())
      throw EReadError(RS_ArticleCommandeMalForme);
    FIdent = ident;
  }
  catch (...)
  {
    serialisateur->DetruireConteneur(article, true);
    throw;
  }
  FSerialisateur = serialisateur;
  FArticle = article;
  FFluxArticle.reset();
  return FArticle;
}

void TCommandeModificationArticle::EcrireContenu(const Intf<IFormatter>& AFormatter,
                                                 TypeClasseFormatSerialisation AFormat)
{
  inherited::EcrireContenu(AFormatter, AFormat);
  TNetXi& netXi = NetXiVerifie();
  TConteneurParametre* article = Article();
  VerifierEcriture(AFormatter->EcrireInteger(FOperation));
  TMemoryStream flux;
  {
    Possede<TBinaryFormatter> f = FormatterInterne(AFormatter, &flux);
    Intf<IFormatter> formatter(static_cast<IFormatter*>(f.get()));
    VerifierEcriture(formatter->EcrireCardinal(FIdent));
    VerifierEcriture(formatter->EcrireInteger(netXi.TailleEnregistrement()));
    netXi.EcrireEnregistrement(formatter, article);
  }
  VerifierEcriture(FormatterBinaire(AFormatter)->EcrireFlux(&flux));
}

void TCommandeModificationArticle::LireContenu(const Intf<IFormatter>& AFormatter,
                                               TypeClasseFormatSerialisation AFormat)
{
  inherited::LireContenu(AFormatter, AFormat);
  NetXiVerifie();
  Integer operation = 0;
  VerifierLecture(AFormatter->LireInteger(operation));
  if (operation < cOperationCreation || operation > cOperationSuppression)
    throw EReadError(RS_ArticleCommandeMalForme);
  auto flux = CreerPossede<TMemoryStream>();
  VerifierLecture(FormatterBinaire(AFormatter)->LireFlux(flux.get()));
  LibererArticle();
  FOperation = operation;
  FIdent = 0;
  FFluxArticle = std::move(flux);
  FEncodage = AFormatter->GetEncodage();
}

// --- "MP" ---

TCommandeModificationParametreBase::TCommandeModificationParametreBase(Boolean ALibererSurZero)
  : TCommandeModification(ALibererSurZero)
{
}

Intf<IMetaInfo> TCommandeModificationParametreBase::DeclarerCommande()
{
  return DeclarerAliasCommande(DeclarerMetaInfoClasse(), cGuidAlias, cAlias);
}

void TCommandeModificationParametreBase::Preparer(String ANomParametres, Integer AIndice,
                                                  const TypeListeParametres& AValeurs)
{
  TDictionnaireParametres dictionnaire;
  std::vector<std::pair<String, Intf<ICustomParametre>>> valeurs;
  for (const Intf<ICustomParametre>& v : AValeurs)
  {
    const String nom = v->GetNom();
    dictionnaire.Add(nom, v);
    valeurs.emplace_back(nom, v);
  }
  FNomParametres = std::move(ANomParametres);
  FIndice = AIndice;
  FValeurs = std::move(valeurs);
  FDictionnaire.Clear();
  for (const auto& [nom, v] : FValeurs)
    FDictionnaire.Add(nom, v);
}

void TCommandeModificationParametreBase::AppliquerAuBloc(TParametresBase& ABloc) const
{
  ABloc.AppliquerModification(static_cast<Cardinal>(FIndice), FDictionnaire);
}

void TCommandeModificationParametreBase::EcrireContenu(const Intf<IFormatter>& AFormatter,
                                                       TypeClasseFormatSerialisation AFormat)
{
  inherited::EcrireContenu(AFormatter, AFormat);
  VerifierEcriture(AFormatter->EcrireChaine(FNomParametres));
  VerifierEcriture(AFormatter->EcrireInteger(FIndice));
  VerifierEcriture(AFormatter->EcrireInteger(static_cast<Integer>(FValeurs.size())));
  for (const auto& [nom, valeur] : FValeurs)
  {
    VerifierEcriture(AFormatter->EcrireChaine(nom));
    AFormatter->EcrireObjet(Intf<IInterface>(valeur), &TFSElements::InfoFormat);
  }
}

void TCommandeModificationParametreBase::LireContenu(const Intf<IFormatter>& AFormatter,
                                                     TypeClasseFormatSerialisation AFormat)
{
  inherited::LireContenu(AFormatter, AFormat);
  String nomParametres;
  Integer indice = 0;
  Integer nombre = 0;
  VerifierLecture(AFormatter->LireChaine(nomParametres));
  VerifierLecture(AFormatter->LireInteger(indice));
  // A name and a class name at least: 8 bytes a value.
  VerifierLecture(LireNombreElements(AFormatter, nombre, 8));
  TypeListeParametres valeurs;
  std::vector<String> noms;
  for (Integer i = 0; i < nombre; ++i)
  {
    String nom;
    VerifierLecture(AFormatter->LireChaine(nom));
    Intf<IInterface> objet = AFormatter->LireObjet(&TFSElements::InfoFormat);
    Intf<ICustomParametre> valeur = objet ? objet.Query<ICustomParametre>() : Intf<ICustomParametre>();
    if (!valeur)
    {
      LibererObjetLu(objet);
      throw EReadError(Format(RS_ValeurCommandeInvalide_S, {nom}));
    }
    noms.push_back(std::move(nom));
    valeurs.push_back(std::move(valeur));
  }
  // Keyed by the names read: a name given twice raises.
  TDictionnaireParametres dictionnaire;
  std::vector<std::pair<String, Intf<ICustomParametre>>> paires;
  for (std::size_t i = 0; i < noms.size(); ++i)
  {
    dictionnaire.Add(noms[i], valeurs[i]);
    paires.emplace_back(noms[i], valeurs[i]);
  }
  FNomParametres = std::move(nomParametres);
  FIndice = indice;
  FValeurs = std::move(paires);
  FDictionnaire.Clear();
  for (const auto& [nom, v] : FValeurs)
    FDictionnaire.Add(nom, v);
}

// --- "NO" ---

TCommandeNotification::TCommandeNotification(Boolean ALibererSurZero) : TCommandeModification(ALibererSurZero)
{
}

Intf<IMetaInfo> TCommandeNotification::DeclarerCommande()
{
  return DeclarerAliasCommande(DeclarerMetaInfoClasse(), cGuidAlias, cAlias);
}

void TCommandeNotification::Preparer(const TGUID& AGuidService, Integer AIndiceMethode, TBytes AArguments)
{
  FGuidService = AGuidService;
  FIndiceMethode = AIndiceMethode;
  FArguments = std::move(AArguments);
}

void TCommandeNotification::Invoquer(TGestionnaireInvocateursMultiplesCS& AInvocateurs,
                                     const Intf<IContexteSerialisation>& AContexte)
{
  TypeOctets resultat;
  AInvocateurs.InvoquerViaProxy(FGuidService, FIndiceMethode, FArguments, AContexte, {}, resultat);
}

void TCommandeNotification::EcrireContenu(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat)
{
  inherited::EcrireContenu(AFormatter, AFormat);
  VerifierEcriture(AFormatter->EcrireGUID(FGuidService));
  VerifierEcriture(AFormatter->EcrireInteger(FIndiceMethode));
  VerifierEcriture(AFormatter->EcrireInteger(static_cast<Integer>(FArguments.size())));
  if (!FArguments.empty())
    VerifierEcriture(AFormatter->EcrireOctets(FArguments.data(), static_cast<Integer>(FArguments.size())));
}

void TCommandeNotification::LireContenu(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat)
{
  inherited::LireContenu(AFormatter, AFormat);
  TGUID guid;
  Integer indice = 0;
  Integer longueur = 0;
  VerifierLecture(AFormatter->LireGUID(guid));
  VerifierLecture(AFormatter->LireInteger(indice));
  VerifierLecture(LireNombreElements(AFormatter, longueur, 1));
  TBytes arguments(static_cast<std::size_t>(longueur));
  if (longueur > 0)
    VerifierLecture(AFormatter->LireOctets(arguments.data(), longueur));
  FGuidService = guid;
  FIndiceMethode = indice;
  FArguments = std::move(arguments);
}

void InitialiserCommandesModification()
{
  TCommandeModificationArticle::DeclarerCommande();
  TCommandeModificationParametreBase::DeclarerCommande();
  TCommandeNotification::DeclarerCommande();
}

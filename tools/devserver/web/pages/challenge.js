// The challenge's start and statistics page: one view that follows the state of the player's subscription.

const TokenWaitMs = 10000;
const RewardPictures = { COIN: 'coins-2', ENERGY: 'energy', AWARD: 'cup-turquoise', AVATAR: 'profile' };
const StatusTexts = {
  IN_PROGRESS: 'تو چالشی! برو بازی کن و ببر.',
  SUCCESS: 'آفرین! چالش رو تموم کردی.',
  CLAIMED: 'جایزه‌هات رو گرفتی. تا چالش بعدی!',
  FAILED: 'یه بازی رو باختی، ولی هنوز می‌تونی برگردی.',
};
const RefusalTexts = {
  'insufficient coin': 'سکه‌هات کافی نیست.',
  'time to subscribe is over': 'مهلت ثبت‌نام تموم شده.',
  "the player's level is too low": 'سطحت هنوز به این چالش نرسیده.',
};

const byId = (id) => document.getElementById(id);
// Latin digits grouped by three, as the game writes its numbers.
const grouped = (number) => number.toLocaleString('en-US');

function element(tag, properties, ...children) {
  const node = Object.assign(document.createElement(tag), properties);
  node.append(...children);
  return node;
}

// The bridge

let userId = null;
let token = null;
let onToken = () => {};

const tellApp = (key) => window.tessaron?.postMessage(JSON.stringify({ key, data: null }));

window[document.body.dataset.receiver] = (text) => {
  const { key, data } = JSON.parse(text);
  if (key === 'initData') userId = data.userId;
  if (key === 'accessToken') {
    token = data.token;
    onToken();
  }
};

function nextToken() {
  return new Promise((resolve, reject) => {
    onToken = resolve;
    setTimeout(() => reject(new Error('no token')), TokenWaitMs);
  });
}

async function request(method, path, body) {
  const send = () => fetch(`/site/api/${path}`, {
    method,
    headers: { 'Authorization': `Bearer ${token}`, 'Content-Type': 'application/json' },
    body: body && JSON.stringify(body),
  });
  if (!token) await nextToken();
  let response = await send();
  if (response.status === 401) {
    const refreshed = nextToken();
    tellApp('Unauthorized');
    await refreshed;
    response = await send();
  }
  const reply = await response.json();
  if (!response.ok) throw new Error(reply.detail);
  return reply;
}

// The view

function stageRow(checkpoint, progress) {
  const { title, totalSteps } = checkpoint.missions[0];
  const done = progress?.userMissionData[0].currentStep ?? 0;
  return element('div', { className: `stage ${progress?.status ?? ''}` },
    element('span', {}, `${checkpoint.title}: ${title}`),
    element('span', {}, `${grouped(done)} از ${grouped(totalSteps)}`),
    element('progress', { max: totalSteps, value: done }));
}

function rewardTile({ assetType, title }) {
  return element('figure', {},
    element('img', { src: `/site/pictures/${RewardPictures[assetType]}.svg`, alt: '' }),
    element('figcaption', {}, title));
}

function actions({ challenge, subscription }) {
  const button = (id, label, method, path, body) =>
    element('button', { id, onclick: () => update(() => request(method, path, body)) }, label);
  const price = (coins) => (coins > 0 ? `${grouped(coins)} سکه` : 'رایگان');
  const all = `challenges/${challenge.id}/subscriptions`;
  const own = `${all}/${userId}`;

  if (!subscription) return [button('subscribe', 'شرکت در چالش', 'POST', all, { userId })];
  if (subscription.status === 'SUCCESS') return [button('claim', 'گرفتن جایزه‌ها', 'PATCH', `${own}/claim`)];

  const { status, reviveCount, retryCount } = subscription;
  const buttons = [];
  if (status === 'FAILED' && reviveCount < challenge.maxAllowedRevive)
    buttons.push(button('revive', `ادامه (${price(challenge.reviveCost[reviveCount])})`, 'POST', `${own}/revive`));
  if (status === 'FAILED' && retryCount < challenge.maxAllowedRetry)
    buttons.push(button('retry', `از اول (${price(challenge.retryCost[retryCount])})`, 'PATCH', `${own}/retry`));
  return buttons.length > 0 ? buttons : [element('button', { onclick: () => tellApp('close') }, 'برگشت به بازی')];
}

function render(overview) {
  const { challenge, subscription, rewards } = overview;
  const hours = Math.ceil(challenge.finishDateDuration / 3600);
  const timeLeft = hours > 24 ? `${grouped(Math.ceil(hours / 24))} روز` : `${grouped(hours)} ساعت`;
  byId('title').textContent = challenge.title;
  byId('status').textContent = subscription ? StatusTexts[subscription.status] : `${timeLeft} تا پایان چالش`;
  byId('stages').replaceChildren(...challenge.checkpoints.map((stage, i) => stageRow(stage, subscription?.checkpoints[i])));
  byId('rewards').replaceChildren(...rewards.map(rewardTile));
  byId('descriptions').replaceChildren(...challenge.descriptions.map((line) => element('li', {}, line)));
  byId('actions').replaceChildren(...actions(overview));
  byId('stages').hidden = byId('rewards').hidden = false;
}

async function update(action) {
  byId('actions').inert = true;
  byId('error').textContent = '';
  try {
    await action?.();
    render(await request('GET', 'overview'));
  } catch (error) {
    byId('error').textContent = RefusalTexts[error.message] ?? 'مشکلی پیش اومد؛ دوباره امتحان کن.';
  }
  byId('actions').inert = false;
}

byId('close').onclick = () => tellApp('close');
// Also after a failure: the app's overlay covers the close button until it hears this.
update().then(() => tellApp('LoadingComplete'));
